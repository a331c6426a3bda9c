// The contact media of the families' communications and the absences' follow-up: a code, a
// label and whether the medium sends something; a label is given once with each sending flag.
// The built-in media, one of each origin and sending flag, can be neither modified nor deleted
// (the services refuse them; the table answers EstModifiable and EstSupprimable). The record and
// TXiMedia_Base with its indexes come from TableDor_Media.schema.
#pragma once

#include "core/base/ResourceString.h"
#include "school/tables/communication/TableDor_Media.schema.h"

namespace qv {

// The built-in media's labels and codes (French texts; translated at run time).
QV_RESOURCESTRING(SMediaTelephone, u"Téléphone")
QV_RESOURCESTRING(SMediaCourrier, u"Courrier")
QV_RESOURCESTRING(SMediaFax, u"Fax")
QV_RESOURCESTRING(SMediaMail, u"E-mail")
QV_RESOURCESTRING(SMediaEntretien, u"Entretien")
QV_RESOURCESTRING(SMediaSMS, u"SMS")
QV_RESOURCESTRING(SCodeMediaTelephone, u"Tél")
QV_RESOURCESTRING(SCodeMediaCourrier, u"Cou")
QV_RESOURCESTRING(SCodeMediaFax, u"Fax")
QV_RESOURCESTRING(SCodeMediaMail, u"Mail")
QV_RESOURCESTRING(SCodeMediaEntretien, u"Entr")
QV_RESOURCESTRING(SCodeMediaSMS, u"SMS")

class TXiMedia : public TXiMedia_Base {
  QV_CLASSE(TXiMedia)
 public:
  TXiMedia() = default;

  // A user's medium that exists (neither a built-in medium nor a missing one).
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
  // The built-in medium of that origin and sending flag; 0 for the user's origin or none.
  Cardinal GetNumeroMediaInitial(TypeOrigineCreationMedia AOrigine, bool AEnvoi) const;
  Cardinal GetNumeroMediaLettre() const { return GetNumeroMediaInitial(OCM_Pre_Lettre, true); }
  Cardinal GetNumeroMediaSMS() const { return GetNumeroMediaInitial(OCM_Pre_SMS, true); }
  // The built-in origin whose French label it is ("Téléphone", "Courrier", "Fax", "E-Mail",
  // "Entretien", "SMS"), compared ignoring case (accents count); the user's for any other.
  static TypeOrigineCreationMedia OrigineCreationDeLibelle(const String& ALibelle);
};

}  // namespace qv
