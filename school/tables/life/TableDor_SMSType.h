// The SMS templates: a title and a text with their merge fields, their origin (a user's or a
// built-in template's), kind of recipient, category, whether they are proposed by default, the
// products that use them and their visibility options. A title is given once per kind of
// recipient and once per category. The table keeps the numbers of the built-in templates its
// manager found or created (school/stored/life/NetTableDor_SMSType.h) and forgets them when
// emptied; those can be neither changed nor deleted. The record, TXiSMSTypeCP_Base and its
// indexes come from TableDor_SMSType.schema.
#pragma once

#include <set>

#include "core/base/Types.h"
#include "school/tables/life/TableDor_SMSType.schema.h"
#include "school/tables/communication/Type_Message.h"

namespace qv {

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
  QV_CLASSE(TXiSMSTypeCP)
 public:
  using TXiSMSTypeCP_Base::TXiSMSTypeCP_Base;

  // A built-in template's number kept (0 is not); true when it was not kept yet.
  bool AjouterArticleInitial(Cardinal ANumero);
  bool EstSMSTypePredefini(Cardinal ANumero) const { return FSMSTypesPredefinis.count(ANumero) != 0; }
  const std::set<Cardinal>& SMSTypesPredefinis() const noexcept { return FSMSTypesPredefinis; }
  // A built-in template neither changes nor goes.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
  void Vider() override;
  // The template of the record's kind of recipient and title; 0 when none.
  Cardinal GetNumeroParGenreDestinataireEtLibelle(const TypeSMSTypeCP& ASMSType) const {
    return NumeroDeGenreEtLibelle(ASMSType._GenreDestinataire, ASMSType.Libelle);
  }
  // The first template (in that index's order) of that kind of recipient, category and title; 0
  // when none.
  Cardinal GetNumeroParGenreCategorieEtLibelle(Integer AGenreDestinataire, Integer ACategorie,
                                               const String& ALibelle) const;
  // The title; empty for a number that is no template.
  String GetLibelle(Cardinal ANumero) const;

 private:
  std::set<Cardinal> FSMSTypesPredefinis;
};

// The school base's table.
class TXiSMSType : public TXiSMSTypeCP {
  QV_CLASSE(TXiSMSType)
 public:
  using TXiSMSTypeCP::TXiSMSTypeCP;
};

}  // namespace qv
