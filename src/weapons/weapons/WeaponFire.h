#pragma once

#include <functional>

namespace starwake {

class BaseWeapon;
class ZdCtrl;

/// Called by a weapon for each bullet that it has filled in and not yet started. Skills set the damage here.
using OnWeaponFireDelegate = std::function<void(BaseWeapon& weapon, ZdCtrl& zd)>;

}  // namespace starwake
