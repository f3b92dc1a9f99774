/*
 * Builds solid and flat shapes, each as a new form. Boxes come from numbered corners, round shapes
 * from rings joined in bands, and slabs from an outline raised and closed with a cap. The order of
 * a triangle's corners does not matter here because Form turns it to match its normals, so the
 * normals are what must be right. Vertices are shared or given equal normals where a surface
 * should look smooth, and doubled with different normals where an edge should show.
 */
#include "engine/models/geometry/Primitives.h"

namespace engine::primitives {

namespace {

using outline::OnGround;
using outline::Points;

/// Neighbouring faces shade as one when the cosine of the bend between them is above these.
constexpr float smoothProfileBend = 0.35f;
// This is about 44 degrees, against about 70 for profiles. A figure of 8 equal corners bends by 45
// and keeps its edges; one of 12 bends by 30 and looks round.
constexpr float smoothOutlineBend = 0.72f;

float FittingBevel(Vector3 size, std::optional<float> wanted) {
    constexpr float thinnestBevelled = 0.075f;
    constexpr float usualShare = 0.2f;
    constexpr float widestUsual = 0.08f;
    constexpr float largestShare = 0.48f;

    const float smallest = std::min({size.x, size.y, size.z});
    const float usual =
        smallest < thinnestBevelled ? 0 : std::min(widestUsual, smallest * usualShare);
    // A smallest side of 0.05 gets no bevel by default, 0.2 gets 0.04 and 1 gets 0.08. The cap
    // also holds for a wanted bevel, so that bevels from opposite sides cannot meet.
    return std::min(wanted.value_or(usual), smallest * largestShare);
}

/// A box has three vertices at each corner, one for each face that meets there. Bit n of `corner`
/// is set on the positive side of axis n.
Form::Index BoxVertex(int corner, int faceAxis) {
    return static_cast<Form::Index>(corner * 3 + faceAxis);
}

void AddBoxVertices(Form& box, Vector3 half, float bevel) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int faceAxis = 0; faceAxis < 3; ++faceAxis) {
            Vector3 normal(0);
            normal[faceAxis] = side[faceAxis];
            // Pulls the corner in by the bevel on all axes, then pushes it back out along its own
            // face. With half sizes of 0.5 and a bevel of 0.1, the x face's vertex is at (0.5,
            // 0.4, 0.4). Without a bevel the three vertices coincide, and the chamfers between
            // them are dropped for having no area.
            box.AddVertex(side * (half - bevel) + normal * bevel, normal);
        }
    }
}

/// The two faces across one axis, and the chamfers between them and the next axis's faces.
void AddBoxFaces(Form& box, int faceAxis) {
    const int nextAxis = (faceAxis + 1) % 3;
    const int across = 1 << nextAxis;
    const int along = 1 << (faceAxis + 2) % 3;

    // Corner numbers are sums of axis bits. For axis 0 the faces start at corners 0 and 1, and the
    // first one goes round 0, 2, 6, 4.
    for (const int face : {0, 1 << faceAxis}) {
        box.AddQuad(BoxVertex(face, faceAxis), BoxVertex(face + across, faceAxis),
                    BoxVertex(face + across + along, faceAxis), BoxVertex(face + along, faceAxis));
        for (const int edge : {face, face + across}) {
            // Four chamfers per axis, each shared with the next axis, make all twelve over the
            // three calls without repeating one.
            box.AddQuad(BoxVertex(edge, faceAxis), BoxVertex(edge + along, faceAxis),
                        BoxVertex(edge + along, nextAxis), BoxVertex(edge, nextAxis));
        }
    }
}

/// The normal at the end of a face that meets `neighbour`. Longer faces weigh more.
Vector2 BlendedNormal(Vector2 own, Vector2 neighbour, float smoothBend) {
    // Lengths are ignored for the comparison but kept for the sum. Slab passes unit normals, so
    // there both faces weigh the same.
    const bool isSmooth = glm::dot(Normalized(own), Normalized(neighbour)) > smoothBend;
    return Normalized(isSmooth ? own + neighbour : own);
}

Form::Index AddRing(Form& form, Vector2 point, Vector2 normal, int sides) {
    const auto first = static_cast<Form::Index>(form.vertices.size());
    for (int side = 0; side < sides; ++side) {
        // The half step makes a ring of 4 sides face along the axes with its flat sides. A point
        // on the axis gives a ring whose vertices all lie in one place.
        const Vector2 out = outline::Direction((side + 0.5f) * 360 / sides);
        form.AddVertex(OnGround(out * point.x, point.y), OnGround(out * normal.x, normal.y));
    }
    return first;
}

void JoinRings(Form& form, Form::Index lower, Form::Index upper, int sides) {
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        form.AddQuad(lower + side, lower + next, upper + next, upper + side);
    }
}

// Uses vertices of its own, so the edge between the cap and the sides stays sharp.
void AddCap(Form& form, const Points& figure, float height, Vector3 normal) {
    const auto first = static_cast<Form::Index>(form.vertices.size());
    for (const Vector2& point : figure) {
        form.AddVertex(OnGround(point, height), normal);
    }
    for (const auto [a, b, c] : outline::Triangulate(figure)) {
        form.AddTriangle(first + a, first + b, first + c);
    }
}

} // namespace

int SidesFor(float radius) {
    if (radius < 0.1f) {
        return 6;
    }
    if (radius < 0.22f) {
        return 8;
    }
    return radius < 0.55f ? 12 : 16;
}

Form Box(Vector3 size, std::optional<float> bevel) {
    Form box;
    AddBoxVertices(box, size / 2.0f, FittingBevel(size, bevel));
    for (int faceAxis = 0; faceAxis < 3; ++faceAxis) {
        AddBoxFaces(box, faceAxis);
    }
    for (int corner = 0; corner < 8; ++corner) {
        box.AddTriangle(BoxVertex(corner, 0), BoxVertex(corner, 1), BoxVertex(corner, 2));
    }
    return box;
}

Form Beam(Vector3 from, Vector3 to, float thickness, std::optional<float> bevel) {
    // The box is long along z, the axis that is then turned towards the end point. The two ends
    // must differ, or there is no direction to turn to.
    return Box({thickness, thickness, glm::distance(from, to)}, bevel)
        .Posed((from + to) / 2.0f, LookRotation(to - from));
}

// Spins a profile of (radius, height) points about the upright axis. Faces look to the right of
// the profile's direction, so an outer wall has to run upward. At either end a band counts as its
// own neighbour and keeps its own normal.
Form Lathe(const Points& profile, int sides) {
    const int bands = static_cast<int>(profile.size()) - 1;
    const auto facing = [&](int band) {
        band = Clamp(band, 0, bands - 1);
        const Vector2 along = profile[band + 1] - profile[band];
        return Vector2(along.y, -along.x);
    };

    Form form;
    Form::Index upper = 0;
    Vector2 upperNormal(0);
    for (int band = 0; band < bands; ++band) {
        const Vector2 normal = BlendedNormal(facing(band), facing(band - 1), smoothProfileBend);
        // Both sides of a smooth bend blend to the same normal, so the last ring can be used
        // again. At a sharp bend the normals differ, and a second ring is laid in the same place.
        const Form::Index lower =
            normal == upperNormal ? upper : AddRing(form, profile[band], normal, sides);

        upperNormal = BlendedNormal(facing(band), facing(band + 1), smoothProfileBend);
        upper = AddRing(form, profile[band + 1], upperNormal, sides);
        JoinRings(form, lower, upper, sides);
    }
    return form;
}

Form Cylinder(float radius, float height, float bevel, int sides) {
    Points profile{{0, 0}, {radius, 0}, {radius, height - bevel}};
    // Without a bevel this point would repeat the one before it and make a band with no direction.
    // With one, both bends are 45 degrees, so the rim shades as round.
    if (bevel > 0) {
        profile.emplace_back(radius - bevel, height);
    }
    profile.emplace_back(0, height);
    return Lathe(profile, sides);
}

Form Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Form Sphere(float radius, int sides) {
    constexpr float bandsPerSide = 0.58f;
    const int bands = std::max(3, RoundToInt(sides * bandsPerSide));

    Form form;
    Form::Index lower = AddRing(form, {0, -radius}, {0, -1}, sides);
    for (int band = 1; band <= bands; ++band) {
        const Vector2 out =
            band == bands ? Vector2(0, 1) : outline::Direction(180.0f * band / bands - 90);
        const Form::Index upper = AddRing(form, out * radius, out, sides);
        JoinRings(form, lower, upper, sides);
        lower = upper;
    }
    return form;
}

Form Hoop(float radius, float tube, int sides) {
    constexpr int tubeSides = 6;

    Points profile;
    for (int i = 0; i <= tubeSides; ++i) {
        // The first point comes again at the end to close the tube. Both lie on the inner side, so
        // the seam, where normals are not blended, faces the hole.
        profile.push_back(Vector2(radius, 0) - outline::Direction(360.0f * i / tubeSides) * tube);
    }
    return Lathe(profile, sides);
}

Form Patch(const Points& figure) {
    Form form;
    AddCap(form, figure, 0, axis::up);
    return form;
}

Form Slab(const Points& figure, float height, Vector2 bevel) {
    const Points normals = outline::EdgeNormals(figure);
    const Points top = outline::Grown(figure, -bevel.x);
    const std::size_t count = figure.size();

    Form form;
    // Adds three vertices in a row: foot, shoulder and top rim. The quads below count on that
    // order. Each edge has two columns of its own, so neighbouring edges can differ in normal at
    // their shared corner.
    const auto addColumn = [&](std::size_t corner, std::size_t edge, std::size_t neighbour) {
        const Vector3 out =
            OnGround(BlendedNormal(normals[edge], normals[neighbour], smoothOutlineBend));
        const Form::Index foot = form.AddVertex(OnGround(figure[corner]), out);
        form.AddVertex(OnGround(figure[corner], height - bevel.y), out);
        form.AddVertex(OnGround(top[corner], height), axis::up);
        return foot;
    };

    for (std::size_t edge = 0; edge < count; ++edge) {
        const std::size_t next = (edge + 1) % count;
        const Form::Index from = addColumn(edge, edge, (edge + count - 1) % count);
        const Form::Index to = addColumn(next, edge, next);
        form.AddQuad(from, to, to + 1, from + 1);
        // The sloping bevel. If the bevel is zero this quad has no area and is left out.
        form.AddQuad(from + 1, to + 1, to + 2, from + 2);
    }

    AddCap(form, top, height, axis::up);
    return form;
}

Form Plate(const Points& figure, float depth, float bevel) {
    Points lying = figure;
    for (Vector2& point : lying) {
        // Standing the slab up turns z into -y, so the figure is mirrored first: (2, 3) lies at z
        // = -3 and ends at y = 3.
        point.y = -point.y;
    }

    Form form = Slab(lying, depth, Vector2(bevel));
    // Slab leaves its underside open; here that becomes the back, which can be seen.
    AddCap(form, lying, 0, -axis::up);
    // Height becomes z, and the shift centres the plate between -depth / 2 and depth / 2. The
    // bevel ends up on the positive side.
    return form.Posed({0, 0, -depth / 2}, AngleAxis(90, axis::right));
}

} // namespace engine::primitives
