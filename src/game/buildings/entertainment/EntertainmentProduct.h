/*
 * Separates what can be wished for from the product that implements it, so that the bag and the
 * set handle offers through the interface alone. A product carries its authored name and icon, and
 * learns its building at run time.
 */
#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

// Declared only, because `EntertainmentBuilding.h` reaches this header through
// `EntertainmentController.h` and including it here would close a circle.
class EntertainmentBuilding;

/// Something that a villager can wish for.
class IEntertainment {
public:
    virtual ~IEntertainment() = default;

    virtual Ref<EntertainmentBuilding> GetEntertainmentBuilding() const = 0;
    virtual Ref<Sprite> GetIcon() const = 0;
    virtual const std::string& GetName() const = 0;
};

using EntertainmentPtr = std::shared_ptr<IEntertainment>;

/// One offer of an entertainment building: a coffee, a ride.
class EntertainmentProduct final : public IEntertainment {
public:
    static void Describe(Type<EntertainmentProduct>& type);

    Ref<EntertainmentBuilding> GetEntertainmentBuilding() const override {
        return _currentMarkeEntertainmentBuildingt;
    }

    Ref<Sprite> GetIcon() const override { return _icon; }
    const std::string& GetName() const override { return _productName; }

    // `EntertainmentBuilding` calls this before it offers the product.
    void SetCurrentEntertainmentPlace(Ref<EntertainmentBuilding> building) {
        _currentMarkeEntertainmentBuildingt = building;
    }

private:
    std::string _productName;
    Ref<Sprite> _icon;
    Ref<EntertainmentBuilding> _currentMarkeEntertainmentBuildingt;
};

} // namespace game
