// Class references: one static descriptor per class that is created by name, used as a class
// reference, or has class-level operations.
//
//   class TErreur : public TErreur_ {
//     QV_CLASSE(TErreur)
//     ...
//   };
//   QV_DEFINIR_CLASSE(TErreur, TErreur_)         // in the .cpp
//
// The descriptor holds the class name, the parent's descriptor, the virtual constructor (the
// nearest `template <class T> static IInterface* ConstruireVirtuel(bool)` of the class) and the
// class-level `static void DeclarerExtensions(IMetaInfoClasse*)`, the nearest one again, so a
// class redefines a class operation by declaring it anew.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/base/Interface.h"

namespace qv {

struct IMetaInfoClasse;

class TClasse {
 public:
  using TFabrique = IInterface* (*)(bool ALiberationAutomatique);
  using TDeclarerExtensions = void (*)(IMetaInfoClasse* AMetaInfo);

  TClasse(const char* ANom, const TClasse* AParent, TFabrique AFabrique, TDeclarerExtensions ADeclarer);
  TClasse(const TClasse&) = delete;
  TClasse& operator=(const TClasse&) = delete;

  const String& NomClasse() const { return FNom; }
  const TClasse* Parent() const { return FParent; }
  bool HeriteDe(const TClasse& AAncetre) const;

  // The virtual constructor; nullptr for an abstract class. The caller owns what it gets.
  bool EstInstanciable() const { return FFabrique != nullptr; }
  IInterface* Instancier(bool ALiberationAutomatique) const;
  void DeclarerExtensions(IMetaInfoClasse* AMetaInfo) const;

  // A datum a higher layer keeps on the class for one generation of its registry (the
  // parameter recipe of a serialisable class), held alive by that registry: nullptr when
  // none was kept for AGeneration. Writers are serialised by the registry's lock; a reader
  // needs no lock (a writer clears the generation before changing the datum).
  void* DonneeCachee(uint64_t AGeneration) const {
    const uint64_t LGeneration = FGenerationCache.load(std::memory_order_acquire);
    if (LGeneration != AGeneration || LGeneration == 0) return nullptr;
    void* LDonnee = FDonneeCache.load(std::memory_order_acquire);
    return FGenerationCache.load(std::memory_order_acquire) == LGeneration ? LDonnee : nullptr;
  }
  void CacherDonnee(uint64_t AGeneration, void* ADonnee) const {
    FGenerationCache.store(0, std::memory_order_release);
    FDonneeCache.store(ADonnee, std::memory_order_release);
    FGenerationCache.store(AGeneration, std::memory_order_release);
  }

 private:
  mutable std::atomic<uint64_t> FGenerationCache{0};
  mutable std::atomic<void*> FDonneeCache{nullptr};
  String FNom;
  const TClasse* FParent;
  TFabrique FFabrique;
  TDeclarerExtensions FDeclarer;
};

// The root of every class hierarchy.
const TClasse& ClasseTObject();

template <class T>
constexpr TClasse::TFabrique FabriqueVirtuelle() {
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else if constexpr (requires(bool B) { T::template ConstruireVirtuel<T>(B); }) {
    return [](bool B) -> IInterface* { return T::template ConstruireVirtuel<T>(B); };
  } else {
    return nullptr;
  }
}

template <class T>
constexpr TClasse::TDeclarerExtensions DeclarationExtensions() {
  if constexpr (requires(IMetaInfoClasse* M) { T::DeclarerExtensions(M); })
    return &T::DeclarerExtensions;
  else
    return nullptr;
}

#define QV_CLASSE(TNom)                       \
 public:                                      \
  static const ::qv::TClasse& Classe();       \
  const ::qv::TClasse& ClasseObjet() const override;

#define QV_DEFINIR_CLASSE(TNom, TParent)                                                           \
  const ::qv::TClasse& TNom::Classe() {                                                            \
    static const ::qv::TClasse LClasse(#TNom, &TParent::Classe(), ::qv::FabriqueVirtuelle<TNom>(), \
                                       ::qv::DeclarationExtensions<TNom>());                       \
    return LClasse;                                                                                \
  }                                                                                                \
  const ::qv::TClasse& TNom::ClasseObjet() const { return Classe(); }

}  // namespace qv
