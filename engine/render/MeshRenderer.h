#pragma once
// Draws a mesh with one material per sub-mesh at its object's placement.
//
// Materials are shared by default (sharedMaterial / setSharedMaterial: a change is seen
// by every renderer using that material). material() and materials() give this renderer
// its own copies the first time they are called, like editing an instance; later calls
// return the same copies until a new shared material is set.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) { materials_.push_back(std::move(material)); }

  MeshPtr mesh;
  bool castShadows = true;
  bool receiveShadows = true;

  /// The first shared material (null when none is set).
  MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  /// Sets the first material, shared; this renderer's own copy (if any) is dropped.
  void setSharedMaterial(MaterialPtr m);
  void setSharedMaterials(std::vector<MaterialPtr> ms);
  /// This renderer's own copy of the first material (made on the first call; a fresh
  /// default material when none was set).
  Material& material();
  /// Own copies of every material.
  std::vector<MaterialPtr>& materials();
  /// Material used for sub-mesh i: the last one when there are fewer materials than sub-meshes.
  MaterialPtr materialFor(int subMesh) const;
  /// World-space vertices of the mesh (empty without a mesh).
  std::vector<Vec3> worldVertices() const;

 private:
  void makeOwn();
  std::vector<MaterialPtr> materials_;
  bool own_ = false;
};

}  // namespace engine
