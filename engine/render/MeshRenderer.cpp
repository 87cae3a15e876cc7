/*
 * Keeps one material list that is either shared or this renderer's own, as own_ records: setters
 * return it to shared, and mutable access clones every slot once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::setSharedMaterial(MaterialPtr m) {
  if (materials_.empty()) materials_.push_back(std::move(m));
  else materials_[0] = std::move(m);
  // Later slots keep copies made earlier, and the next makeOwn clones them again.
  own_ = false;
}

void MeshRenderer::setSharedMaterials(std::vector<MaterialPtr> ms) {
  materials_ = std::move(ms);
  own_ = false;
}

void MeshRenderer::makeOwn() {
  if (own_) return;
  // A null slot gets a default material, so material() can dereference slot 0.
  for (auto& m : materials_) m = m ? m->clone() : std::make_shared<Material>();
  own_ = true;
}

Material& MeshRenderer::material() {
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
  makeOwn();
  return *materials_[0];
}

std::vector<MaterialPtr>& MeshRenderer::materials() {
  makeOwn();
  return materials_;
}

MaterialPtr MeshRenderer::materialFor(int subMesh) const {
  if (materials_.empty()) return nullptr;
  const size_t i = subMesh < 0 ? 0 : static_cast<size_t>(subMesh);
  // With two materials, sub-mesh 5 uses index 1.
  return materials_[i < materials_.size() ? i : materials_.size() - 1];
}

std::vector<Vec3> MeshRenderer::worldVertices() const {
  return mesh ? mesh->worldVertices(transform()) : std::vector<Vec3>{};
}

}  // namespace engine
