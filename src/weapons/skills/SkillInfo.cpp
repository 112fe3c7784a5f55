/*
 * Splits skill ids of the form side.name.level, keeps a cooldown against the battle clock, and
 * hands out the rows that a new-skill message carries. The id functions go through `partOf`, which
 * fails on an id too short for the part asked for, so callers get no half-built id. A cooldown is
 * a start and a length in seconds, while its interface takes and gives milliseconds.
 */
#include "weapons/skills/SkillInfo.h"

#include "framework/events/RvmMsg.h"
#include "framework/fsm/WarTimer.h"

namespace starwake {

namespace {

constexpr float millisecondsPerSecond = 1000;

enum IdPart : std::size_t { Side, ShortName, Level };

// "G2.daodan.3" gives "G2" for `Side`, "daodan" for `ShortName` and "3" for `Level`. Parts beyond
// the one asked for are not checked.
std::string partOf(std::string_view skillId, IdPart part) {
    std::vector<std::string> parts = split(skillId, '.');
    if (parts.size() <= part) fail("the skill id \"{0}\" has too few parts", skillId);
    return std::move(parts[part]);
}

}  // namespace

std::string SkillIDTemplate::ToIDTemplate(std::string_view skillId) {
    return formatText("{0}.{1}.{2}", partOf(skillId, Side), partOf(skillId, ShortName), 0);
}

std::string SkillIDTemplate::ToSkillName(std::string_view skillId) {
    return partOf(skillId, ShortName);
}

int SkillIDTemplate::ToSkillIdx(std::string_view skillId) {
    return parseInt(partOf(skillId, Level));
}

SkillType SkillIDTemplate::ToSkillType(std::string_view skillId) {
    const std::string name = partOf(skillId, Side) + "_" + partOf(skillId, ShortName);
    const std::optional<SkillType> type = parseEnum<SkillType>(name);
    // The comparison admits just the exact spelling of an enumerator, whatever else `parseEnum`
    // accepts.
    if (!type || enumName(*type) != name) fail("there is no skill type {0}", name);
    return *type;
}

std::string SkillIDTemplate::FromSkillType(SkillType skillType) {
    return formatText("{0}.{1}", replaceAll(enumName(skillType), "_", "."), 0);
}

void SkillProperty::describe(Schema<SkillProperty>& s) {
    s.field("bulletAtk", &SkillProperty::bulletAtk);
    s.field("skillshootShipCount", &SkillProperty::skillshootShipCount);
    s.field("skillCD", &SkillProperty::skillCD);
}

SkillProperty SkillProperty::operator+(const SkillProperty& other) const {
    return {Add(bulletAtk, other.bulletAtk), Add(skillshootShipCount, other.skillshootShipCount),
            Add(skillCD, other.skillCD)};
}

// `st` stays 0, so a new 5000 ms cooldown counts as running until the clock reaches 5, unless
// `ResetCD` is called first.
SkillCD::SkillCD(std::string id, std::string name, float milliseconds)
    : skillId(std::move(id)), skillName(std::move(name)), dLen(milliseconds / millisecondsPerSecond) {}

// For example, a cooldown that started at 10 with 8 s is still running at 15; a new length of 4000
// ms without `resetCD` ends it at once, since 5 is not below 4.
void SkillCD::SetCD(float milliseconds, bool resetCD) {
    dLen = milliseconds / millisecondsPerSecond;
    if (resetCD) ResetCD();
}

float SkillCD::GetCD() const {
    return dLen * millisecondsPerSecond;
}

// Puts the start one full length into the past: at 100 with a length of 8 it becomes 92. A later
// increase of `dLen` therefore makes the skill cool down again.
void SkillCD::ResetCD() {
    const float now = WarTimer::now();
    st = now - dLen;
    // Rounding must not leave a sliver of the cooldown.
    if (IsCD()) st = std::nextafter(st, std::numeric_limits<float>::lowest());
}

void SkillCD::CoolDownStart() {
    st = WarTimer::now();
}

bool SkillCD::IsCD() const {
    return WarTimer::now() - st < dLen;
}

void SkillInfo::OnSkillGetedMsg(const RvmMsg& msg, const std::function<void(const SkillInfoPtr&)>& callback) {
    const auto announce = [&](const Boxed& payload) {
        // Empty payloads and null rows are passed over, so the callback may dereference its
        // argument.
        if (payload.empty()) return;
        if (const SkillInfoPtr row = payload.as<SkillInfoPtr>()) callback(row);
    };
    if (msg.dataObjs.empty()) announce(msg.dataObj_0);
    std::ranges::for_each(msg.dataObjs, announce);
}

}  // namespace starwake
