// The guardians' stored layouts (stored name "RESPONSABLE", table TXiResponsable, always in the
// base's single file), written by the build from school/tables/people/TableDor_Responsable.schema
// (its generated NetTableDor_Responsable.schema.h lists the layouts with their sizes and offsets),
// their conversions and their instantiator. The table appears at 20.0.0.0 in PQV_DORVAN bases,
// 11.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetResponsable: IdentAuthentifiant (required), IdentAuthentifiantENT (required). EstExtrait
// is not stored: a guardian created by a read or a command is extracted, a modified one keeps his
// flag. The layout before 21 lacks the DozeZod account; the timetabling product's from 16 stores an
// extraction flag after the civility, which is ignored.
//
// The two oldest layouts held the address, telephones, e-mail and logins inline: their
// conversions make the guardian's login records and address through the conversion services
// (a login record refused leaves 0 and the error "Pb conversion base" / "NumeroAuthentifiant pas
// cree", the guardian kept). Every workspace login record made so gets a password from the
// cryptographic source, never the empty one; this product's logins and passwords are copied as
// stored, never deciphered. The teachers' e-mail flag of each guardian is kept for his links in
// the converter "ResponsableAccepteEMailProf".
#pragma once

#include <map>

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Responsable.enregistrement.h"
#include "school/stored/people/NetTableDor_Responsable.schema.h"

namespace qv {

inline constexpr const char16_t* CNomConvertisseurRespAccepteEMailProf = u"ResponsableAccepteEMailProf";

// "ResponsableAccepteEMailProf": per guardian's ident, whether he accepted the teachers' e-mail
// (the guardians' older layouts fill it, the links' layout of this product below 12 reads it).
class TConvertisseurRespAccepteEMailProf : public TObjetInterfacable {
 public:
  TConvertisseurRespAccepteEMailProf() : TObjetInterfacable(true) {}
  void AjouterTranslation(Cardinal AValeur, bool AAccepteEMail) { FDictionnaireAccepteEMail[AValeur] = AAccepteEMail; }
  // False for a guardian never recorded.
  bool Translater(Cardinal AValeur) const {
    const auto I = FDictionnaireAccepteEMail.find(AValeur);
    return I != FDictionnaireAccepteEMail.end() && I->second;
  }

 private:
  std::map<Cardinal, bool> FDictionnaireAccepteEMail;
};

class TInstanciateurResponsable : public TInstanciateurResponsable_Base {
 public:
  // Registers "RESPONSABLE"; for a base being converted, the converters "VilleDepartementAvantDorvan"
  // and "ResponsableAccepteEMailProf" unless present.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
