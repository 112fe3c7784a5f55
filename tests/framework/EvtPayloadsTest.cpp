/*
 * Checks the descriptions that give names to the payload fields of messages. Each description must
 * belong to a member of Evts, use a name once and follow the field order of RvmMsg. Turning fields
 * into positions lets one comparison catch both wrong order and repeated fields.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/events/EvtPayloads.h"

namespace starwake {
namespace {

// Every payload field of a message, in the order that `RvmMsg` declares them.
const std::vector<PayloadField> fieldsInOrder = {
    &RvmMsg::data,      &RvmMsg::dataObj,   &RvmMsg::dataObj_0, &RvmMsg::dataObj_1, &RvmMsg::dataObj_2,
    &RvmMsg::dataObj_3, &RvmMsg::dataObj_4, &RvmMsg::dataObj_5, &RvmMsg::dataObj_6, &RvmMsg::dataStr,
    &RvmMsg::intP1,     &RvmMsg::intP2,     &RvmMsg::intP3,     &RvmMsg::floatP1,   &RvmMsg::floatP2,
    &RvmMsg::action,    &RvmMsg::action1,   &RvmMsg::actionObj, &RvmMsg::actionStr, &RvmMsg::dataObjs,
};

// A field absent from the list gets the position 20, one past the last.
std::ptrdiff_t positionOf(const PayloadField& field) {
    return std::ranges::find(fieldsInOrder, field) - fieldsInOrder.begin();
}

// The trace writes a message's slots as the members of one object, in this order.
TEST(EvtPayloadsTest, EachMessageNamesItsFieldsOnceAndInOrder) {
    const std::vector<Evts> messages = describedMessages();
    ASSERT_FALSE(messages.empty());
    // This compares neighbours only, so it relies on equal messages standing side by side.
    EXPECT_EQ(std::ranges::adjacent_find(messages), messages.end()) << "a message is described twice";
    for (const Evts message : messages) {
        SCOPED_TRACE(enumName(message));
        EXPECT_TRUE(parseEnum<Evts>(enumName(message)) == message) << "not a member of Evts";
        std::set<std::string_view> names;
        // Starting at -1 admits position 0. dataObj (1) before intP1 (10) passes; the reverse, or
        // the same field twice, fails.
        std::ptrdiff_t previous = -1;
        for (const PayloadSlot& slot : payloadOf(message)) {
            EXPECT_FALSE(slot.name.empty());
            EXPECT_TRUE(names.insert(slot.name).second) << slot.name << " twice";
            const std::ptrdiff_t position = positionOf(slot.field);
            EXPECT_GT(position, previous) << slot.name << " is out of order or on a field already named";
            previous = position;
        }
    }
}

TEST(EvtPayloadsTest, ABareMessageHasNoPayload) {
    EXPECT_TRUE(payloadOf(Evts::MsgStr_CamShake).empty());
    // A number without a name yields an empty payload rather than an error.
    EXPECT_TRUE(payloadOf(static_cast<Evts>(123)).empty());
}

}  // namespace
}  // namespace starwake
