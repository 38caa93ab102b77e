#pragma once

#include <functional>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class MeshRenderer;
class SceneObject;

// What the level's objects are made of, so that they look like parts of one toy.
namespace Looks {

enum class Stuff { Wood, Stone, Wall, Metal };

Material Of(const SceneObject& object, Stuff stuff);
Material Plastic(Color color);
Material Steel();  // takes its colours from the mesh
TexturePtr Picture(const SceneObject& object, std::string_view name);

// The mesh kept under this name; `build` makes it the first time.
MeshPtr Shared(const SceneObject& object, std::string_view name,
               const std::function<Mesh()>& build);

// A child that shows a mesh.
MeshRenderer& AddModel(SceneObject& parent, MeshPtr mesh, Material material,
                       std::string_view name = "Model");

// A block with rounded edges and shaded sides, in world units, with the texture at its usual size.
Mesh Slab(Vec3 size, float edgeRadius);

// Darkens what does not face the camera, which draws an outline round the rest.
void ShadeSides(Mesh& mesh);

// A block with rounded edges for an object that is sized by its scale: `size` is in that object's
// units, and the edges and the texture come out right at the scale it has now.
Mesh Block(const SceneObject& object, Vec3 size);

// Slides a texture along by a random amount, so that no two planks look the same. Takes one number
// from the level's sequence.
void ShuffleGrain(Material& material, Vec2 direction);

}  // namespace Looks
