/*
 * Converts publications between their stored records and TypePublication, both ways for the
 * current layout and towards TypePublication for the older timetabling one. Both readings share
 * one template, so they differ only in how the resource's genre byte is obtained. The resource is
 * handled apart from the copied fields, because its ident has meaning only together with its
 * genre.
 */
#include "school/stored/communication/NetTableDor_Publication.h"

#include "school/stored/core/RessourcesEtenduesDor.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/communication/TableDor_Publication.h"

namespace qv {

namespace {

// AGenre is passed separately from ANet so that a caller can recode the stored byte first; the
// ident is then resolved under that genre, and a failure is reported through AErreur.
template <class TNet>
void LirePublication(TNetXiDor& ATable, const TNet& ANet, Byte AGenre, TypePublication& AXi, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  LireRessourceEtendue(ATable, AGenre, ANet.IdentRessource, AXi.GenreRessourceEx, AXi.NumeroRessource, AErreur);
}

}  // namespace

void TNetPublication::ConvertirNetEnXi(const TypeNetPublication& ANet, TypePublication& AXi, TRef<IErreur>& AErreur,
                                       Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  LirePublication(*this, ANet, ANet.GenreRessourceEx, AXi, AErreur);
}

void TNetPublication::ConvertirXiEnNet(const TypePublication& AXi, TypeNetPublication& ANet, TRef<IErreur>& AErreur,
                                       Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRessourceEx = static_cast<Byte>(AXi.GenreRessourceEx);
  // The lookup uses the same genre as the byte just written, so the stored pair names one
  // resource.
  ANet.IdentRessource = IdentRessourceEtendue(*this, AXi.GenreRessourceEx, AXi.NumeroRessource, AErreur);
}

void TNetPublicationKRTAvantDorvan::ConvertirNetEnXi(const TypeNetPublicationKRTAvantDorvan& ANet,
                                                     TypePublication& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  // On a deletion AXi stays as the caller passed it.
  if (AFlag == 2) return;
  LirePublication(*this, ANet, GenreRessourceExKRTAvantDorvan(ANet.GenreRessourceEx), AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(PUBLICATION, &TInstanciateurPublication::Instancier)

}  // namespace qv
