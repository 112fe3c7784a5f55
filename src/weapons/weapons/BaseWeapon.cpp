/*
 * Makes a weapon's bullets and sets them off. A weapon gets its bullet from `takeBullet`, which
 * goes through the pool, or from `copyBullet`, which clones the template; both end in `fillIn`. It
 * then passes the bullet to `launch`. `containerZD` must be set before either, since the bullets
 * hang under its node.
 */
#include "weapons/weapons/BaseWeapon.h"

#include "combat/units/GunShipCtrl.h"
#include "framework/pool/ObjPool.h"
#include "weapons/bullets/ContainerZD.h"
#include "weapons/bullets/ZdCtrl.h"

namespace starwake {

void BaseWeapon::describe(Schema<BaseWeapon>& s) {
    s.field("noAtkShipType", &BaseWeapon::noAtkShipType);
}

void TemplateWeapon::describe(Schema<TemplateWeapon>& s) {
    s.base<BaseWeapon>();
    s.field("zd", &TemplateWeapon::zd);
}

// The pool is searched by the template's name, not by its handle, and a miss falls back to a
// clone. A missing pool, template or container fails at once.
Handle<ZdCtrl> BaseWeapon::CreateZD(int layerId, Handle<Node> zd, Vec3 pos) {
    if (!ObjPool::instance) fail("ObjPool.instance is null");
    if (!zd) fail("{0}.zd is null", node().name());
    if (!containerZD) fail("{0}.containerZD is null", node().name());

    const Quat facing = lookRotation(node().forward());
    Handle<Node> made;
    if (const Handle<IPoolable> pooled = ObjPool::instance->GetObj(zd->name(), containerZD->node(), pos)) {
        made = pooled->node();
        made->setRotation(facing);
    } else {
        logWarning("zd={0},没有被池管理", zd->name());
        made = zd->clone(pos, facing, containerZD->node());
    }
    // Rotation and layer are in place before the bullet becomes active.
    made->setLayer(layerId);
    made->setActive(true);

    const Handle<ZdCtrl> bullet = TryGetZdCtrl(made);
    if (!bullet) fail("BaseWeapon.zdCtrl is null");
    bullet->beginLife();
    if (src) {
        bullet->srcUnit = src;
        bullet->src = src->node();
    }
    return bullet;
}

// The container's record is tried first; a bullet that it does not know is searched for the
// component.
Handle<ZdCtrl> BaseWeapon::TryGetZdCtrl(Handle<Node> z) const {
    const Handle<ZdCtrl> known = containerZD->Try2GetZD(z);
    return known ? known : z->get<ZdCtrl>();
}

ZdCtrl& BaseWeapon::takeBullet(Handle<Node> zd, const Shot& shot) {
    ZdCtrl& bullet = *CreateZD(GunShipCtrl::GetZDLayerIdByForce(shot.force), zd);
    fillIn(bullet, shot);
    return bullet;
}

ZdCtrl& BaseWeapon::copyBullet(Handle<Node> zd, Vec3 pos, const Shot& shot, bool withSparedTypes) {
    ZdCtrl& bullet = *zd->clone(pos, Quat(), containerZD->node())->get<ZdCtrl>();
    bullet.beginLife();  // the container may look at it before it first runs
    bullet.srcUnit = src;
    // Saved because `fillIn` may overwrite it. If the template spares A and the weapon B, the copy
    // ends with B, or with A when `withSparedTypes` is false.
    const std::vector<ShipType> ownSpared = bullet.noAtkShipType;
    fillIn(bullet, shot);
    if (!withSparedTypes) bullet.noAtkShipType = ownSpared;
    return bullet;
}

void BaseWeapon::fillIn(ZdCtrl& bullet, const Shot& shot) const {
    bullet.fingerId = shot.fingerId;
    bullet.force = shot.force;
    // An empty list leaves the bullet's own types alone.
    if (!noAtkShipType.empty()) bullet.noAtkShipType = noAtkShipType;
}

// `StartFire` comes last, so the callback can still change the bullet, `moveAction` included.
Handle<ZdCtrl> BaseWeapon::launch(ZdCtrl& bullet, const Shot& shot, std::function<void()> flight) {
    bullet.moveAction = std::move(flight);
    if (shot.onWeapon) shot.onWeapon(*this, bullet);
    bullet.StartFire(node());
    return bullet;
}

}  // namespace starwake
