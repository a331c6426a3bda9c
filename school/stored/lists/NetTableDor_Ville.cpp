/*
 * Converts older timetabling towns, which store their departement as a code, into towns that refer
 * to it by number, creating the departement when the base lacks it.
 */
#include "school/stored/lists/NetTableDor_Ville.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "store/ConversionsReferences.h"
#include "store/ExceptionsNet.h"

namespace qv {

Cardinal ChercherOuCreerDepartement(TBaseXi* ABase, const String& ACode, TRef<IErreur>& AErreur) {
  // Without a base or a departements' table the result is 0 and AErreur is left untouched.
  const TXiDepartement* Departements = ABase ? ABase->ChercherTable<TXiDepartement>() : nullptr;
  if (!Departements) return 0;
  if (const Cardinal Trouve = Departements->ChercherParCode(ACode)) return Trouve;
  if (ACode.empty()) return 0;
  const String Code = NormaliserCodeDepartement(ACode);
  // Second search, under the code a creation would use: "1" becomes "001", and an existing "001"
  // is returned instead of being created twice.
  if (const Cardinal Trouve = Departements->ChercherParCodeExact(Code)) return Trouve;
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    // Thrown so that absent services take the same path as a refused creation: an error added to
    // AErreur, and 0.
    if (!Services) throw Exception(u"IServicesConversionNet");
    return Services->CreerDepartement(ABase, Code, ACode);
  } catch (const std::exception& E) {
    RegrouperErreur(ErreurDeLException(E), AErreur, Texte(SConversionDeserialisation, {String(u"TXiVille")}));
    return 0;
  }
}

void TNetVilleKRTAvantDorvan::ConvertirNetEnXi(const TypeNetVilleKRTAvantDorvan& ANet, TypeVille& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroDepartement = ChercherOuCreerDepartement(GetBaseXi(), TexteCourtBorne(ANet.CodeDepartement), AErreur);
}

QV_INSTANCIATEUR_NET_DOR(VILLE, &TInstanciateurVille::Instancier)

}  // namespace qv
