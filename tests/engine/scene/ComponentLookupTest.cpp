#include "fixtures/Probe.h"

namespace testing_support {
namespace {

using ComponentLookup = AppTest;

/// An interface that a component may have besides its class.
class Numbered {
public:
    virtual ~Numbered() = default;
    virtual int Number() const = 0;
};

class NumberedProbe final : public Probe, public Numbered {
public:
    static void Describe(Type<NumberedProbe>& type) { type.Base<Probe>(); }

    int Number() const override { return number; }
};

/// Neither a probe nor numbered: it stands first on a node, so that every look-up passes it.
class Bystander final : public Component {};

TEST_F(ComponentLookup, FindsByClassBaseOrInterfaceWhicheverTypeIsAskedFirst) {
    StartScene();
    const Ref<Node> plain = Node::Create("Plain");
    const Ref<Node> mixed = Node::Create("Mixed");
    const Ref<Node> numbered = Node::Create("Numbered");

    // The interface is first asked of a type that lacks it, then of one that has it, then of the
    // first again.
    plain->AddComponent<Bystander>();
    plain->AddComponent<Probe>();
    EXPECT_FALSE(plain->Find<Numbered>());

    mixed->AddComponent<Bystander>();
    mixed->AddComponent<EarlyProbe>();
    mixed->AddComponent<NumberedProbe>()->number = 7;
    numbered->AddComponent<NumberedProbe>()->number = 3;

    EXPECT_EQ(mixed->Find<Numbered>()->Number(), 7);
    EXPECT_EQ(numbered->Find<Numbered>()->Number(), 3);
    EXPECT_FALSE(plain->Find<Numbered>());

    EXPECT_EQ(mixed->FindAll<Probe>().size(), 2U);
    EXPECT_EQ(mixed->FindAll<Component>().size(), 3U);
    EXPECT_EQ(mixed->Find<Probe>(), mixed->Find<EarlyProbe>());
    EXPECT_EQ(numbered->Find<Probe>(), numbered->Find<NumberedProbe>());
    EXPECT_FALSE(numbered->Find<EarlyProbe>());
    EXPECT_FALSE(plain->Find<NumberedProbe>());

    const Component& bystander = *plain->Find<Bystander>();
    EXPECT_EQ(bystander.As<Object>(), &bystander);
    EXPECT_EQ(bystander.As<Probe>(), nullptr);
}

} // namespace
} // namespace testing_support
