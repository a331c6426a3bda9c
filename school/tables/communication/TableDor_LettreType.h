// The letter templates: a word-processing model kept as an external file (genre 2), with its
// title, origin, category, follow-up template and delay, kinds of recipient and target, the
// products that use it, its visibility options and its print header. A title is given once per
// kind of recipient. The table keeps the numbers of the built-in templates its manager found or
// created (school/stored/communication/NetTableDor_LettreType.h) and forgets them when emptied; the
// services refuse to delete those (EstSupprimable). The record, TXiLettreTypeCP_Base and its
// indexes come from TableDor_LettreType.schema.
#pragma once

#include <set>

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_LettreType.schema.h"
#include "school/tables/communication/Type_Message.h"

namespace qv {

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
  QV_CLASSE(TXiLettreTypeCP)
 public:
  using TXiLettreTypeCP_Base::TXiLettreTypeCP_Base;

  // A built-in template's number kept (0 is not); true when it was not kept yet.
  bool AjouterArticleInitial(Cardinal ANumero);
  bool EstLettreTypePredefinie(Cardinal ANumero) const { return FLettresTypesPredefinies.count(ANumero) != 0; }
  const std::set<Cardinal>& LettresTypesPredefinies() const noexcept { return FLettresTypesPredefinies; }
  // A built-in template may change, not go.
  bool EstSupprimable(Cardinal ANumero) override;
  void Vider() override;
  // The first template (in the titles' index) of the record's title; 0 when none.
  Cardinal GetNumeroParLibelle(const TypeLettreTypeCP& ALettreType) const;
  // The title; empty for a number that is no template.
  String GetLibelle(Cardinal ANumero) const;
  // The name under which a template's document is kept as an external file: the name itself.
  static String NomFichierExterne(const String& ANomFichier) { return ANomFichier; }

 private:
  std::set<Cardinal> FLettresTypesPredefinies;
};

// The school base's table.
class TXiLettreType : public TXiLettreTypeCP {
  QV_CLASSE(TXiLettreType)
 public:
  using TXiLettreTypeCP::TXiLettreTypeCP;
  // The external files' root folder of the templates' documents (genre 2).
  String GetRepertoireLettresTypes() const;
  // The stored integers as the enumerations, unchecked (their low byte).
  static TypeCategorieMessage GetCategorie(const TypeLettreTypeCP& ALettreType) {
    return static_cast<TypeCategorieMessage>(Byte(ALettreType._Categorie));
  }
  static TypeGenreIndividuMessage GetGenreDestinataire(const TypeLettreTypeCP& ALettreType) {
    return static_cast<TypeGenreIndividuMessage>(Byte(ALettreType._GenreDestinataire));
  }
};

}  // namespace qv
