// What a teacher-edition base keeps of the school base it was made from: the last identifier
// each table had in the origin base (TCompteurIdentBaseDOrigine) and copies of the articles of
// the origin base deleted since (TArticlesSupprimes), so that the deletions can be replayed
// there; a flag and the generation date. No change command, nothing replayed. Declared in
// ParametresDor_Dastrel.parametres.
#pragma once

#include <map>
#include <memory>

#include "core/base/Classe.h"
#include "core/objets/I_FormatterTypesSimples.h"
#include "school/tables/parameters/ParametresDor_Dastrel.parametres.h"
#include "tables/ParametresBase.h"
#include "tables/XiCS.h"

namespace qv {

// The last identifier of each table of the origin base, by the table's class name.
class TCompteurIdentBaseDOrigine {
 public:
  using TAssociationStringCardinal = std::map<String, Cardinal>;

  // Adds or replaces.
  void SetCompteur(const String& ANomTable, Cardinal AValeur) { FCompteurs[ANomTable] = AValeur; }
  // 0 when the table has none.
  Cardinal GetCompteur(const String& ANomTable) const;
  // Empties the counters and returns them.
  TAssociationStringCardinal& Vider();
  const TAssociationStringCardinal& Compteurs() const noexcept { return FCompteurs; }

  // A 32-bit count, then each name and value.
  void Serialiser(IFormatterTypesSimples* AFormatter) const;
  // The same; a negative count or a short stream raises EReadError, the counters then empty.
  void Deserialiser(IFormatterTypesSimples* AFormatter);

 private:
  TAssociationStringCardinal FCompteurs;
};

// Copies of the deleted articles of the origin base, one table of the same class per table,
// by the table's stored name.
class TArticlesSupprimes {
 public:
  // The copy table of ATableConcernee's stored name, created on the first deletion; the article
  // ANumero, when it exists, copied into it with its ident.
  void AjouterArticleSupprime(const TXiClientServeur_& ATableConcernee, Cardinal ANumeroArticleSupprime);
  // Deletes the copy of ident AIdent from the copy table of that name, when there is one; an
  // ident the copy table lacks raises EExceptionArticleInexistant.
  void EnleverArticleSupprime(const String& ANomDonnee, Cardinal AIdentArticleSupprime);
  // The copy table of that table; none when it has no deleted article recorded.
  TXiClientServeur_* GetArticles(const TXiClientServeur_& ATableConcernee) const;
  TXiClientServeur_* GetArticles(const String& ANomDonnee) const;
  void Vider() { FTables.clear(); }
  // Sets the copy table of that name, replacing any.
  void Remplacer(const String& ANomDonnee, std::unique_ptr<TXiClientServeur_> ATable) {
    FTables[ANomDonnee] = std::move(ATable);
  }
  const std::map<String, std::unique_ptr<TXiClientServeur_>>& Tables() const noexcept { return FTables; }
  Integer Nombre() const noexcept { return static_cast<Integer>(FTables.size()); }

  // The stored name of a table: its persistence's, else its class name.
  static String NomDonnee(const TXiClientServeur_& ATable);

 private:
  std::map<String, std::unique_ptr<TXiClientServeur_>> FTables;
};

class TParametresDastrel : public TParametresBase {
  // InitialiserValeurs: the counters and the deleted articles emptied, the flag false, the date 0.
  QV_PARAMETRES(TParametresDastrel)

  TParametresDastrel() = default;

  TCompteurIdentBaseDOrigine* GetCompteurIdentBaseDOrigine() noexcept { return &FCompteurIdentBaseDOrigine; }
  TArticlesSupprimes* GetArticlesSupprimes() noexcept { return &FArticlesSupprimes; }

  QV_PARAMETRES_DECLARES_TParametresDastrel
};

}  // namespace qv
