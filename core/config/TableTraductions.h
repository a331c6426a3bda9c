// A set of translations of resource strings, reached by key (ignoring case) and by resource
// identifier and module.
//
// Invariants: every translation is reached by its lower-cased key exactly once; it is reached
// by (identifier, module) exactly when either is non-zero; no two translations share a
// lower-cased key or an (identifier, module) pair. Nothing is locked: the dictionary that
// holds a table guards it.
#pragma once

#include <memory>
#include <unordered_map>

#include "core/base/Interface.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(STraductionIdentifiantDouble,
                  u"La traduction \"%0:s\" reprend l'identifiant de ressource %1:d du module %2:u")

// Rewrites the texts of a table (a product may adjust every translated text).
struct IPersonnalisationTraductions : virtual IInterface {
  static constexpr TGUID IID = GUID("{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
  virtual void PersonnaliserTraduction(String& ATexte) = 0;
};

// One translation.
class TTraduction {
 public:
  String FCle;                // the key as written in its source
  Integer FIdRessource = 0;   // 0: not tied to a resource identifier
  Cardinal FModule = 0;       // handle of the module whose resource string this is; 0: none
  String FValeur;             // the text
};

struct TypeCleParIdRessourceEtModule {
  Integer IdRessource = 0;
  Cardinal Module = 0;
  friend bool operator==(const TypeCleParIdRessourceEtModule&, const TypeCleParIdRessourceEtModule&) = default;
};

class TTableTraductions {
 public:
  TTableTraductions() = default;
  TTableTraductions(const TTableTraductions&) = delete;
  TTableTraductions& operator=(const TTableTraductions&) = delete;

  // False, and nothing added, when the key (ignoring case) is present. A pair (identifier,
  // module) already taken by another translation raises EDuplicateKey.
  bool CreerTraduction(const String& ACle, Integer AIdRessource, Cardinal AModule, const String& AValeur);
  // Ties the translation to another (identifier, module) pair; a pair taken by another
  // translation raises EDuplicateKey and changes nothing.
  void ModifierTraduction(TTraduction& AArticleTraduction, Integer AIdRessource, Cardinal AModule);

  Integer NombreArticles() const { return static_cast<Integer>(FDictParCle.size()); }
  // Nullptr when absent.
  TTraduction* ChercherTraduction(StringView ACle) const;
  TTraduction* ChercherTraduction(Integer AIdRessource, Cardinal AModule) const;

  // Calls the personalisation on the text of every translation, in no particular order.
  void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation);

 private:
  struct THashCle {
    size_t operator()(const TypeCleParIdRessourceEtModule& ACle) const noexcept {
      return std::hash<uint64_t>()((uint64_t(uint32_t(ACle.IdRessource)) << 32) | ACle.Module);
    }
  };
  static bool EstLiee(Integer AIdRessource, Cardinal AModule) { return AIdRessource != 0 || AModule != 0; }
  void VerifierPaireLibre(const TTraduction* AArticle, const String& ACle, Integer AIdRessource,
                          Cardinal AModule) const;

  std::unordered_map<String, std::unique_ptr<TTraduction>> FDictParCle;  // owns the translations
  std::unordered_map<TypeCleParIdRessourceEtModule, TTraduction*, THashCle> FDictParIdRessource;
};

}  // namespace qv
