/*
 * Turns zone records of the layouts before 11 and 12 into the current zone record, and makes sure
 * the six built-in zones exist. The old records carry a label but no origin, so the origin is
 * worked out from the label while converting. InitialiserArticlesPredefinis then looks for each
 * built-in zone by that same origin first, which is how a zone converted from an old base is found
 * again instead of being created twice.
 */
#include "school/stored/lists/NetTableDor_Zone.h"

#include "core/base/Collation.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/lists/TableDor_Zone.h"

namespace qv {

QV_RESOURCESTRING(SZonePRAcademie, u"PR Académie")
QV_RESOURCESTRING(SZoneEtranger, u"Étranger")
QV_RESOURCESTRING(SZonePUAcademie, u"PU Académie")
QV_RESOURCESTRING(SZonePUHorsAcademie, u"PU Hors Académie")
QV_RESOURCESTRING(SZonePUHorsSecteur, u"PU Hors Secteur")
QV_RESOURCESTRING(SZonePUSecteur, u"PU Secteur")

namespace {

// The built-in zones' labels, by origin. The older labels are recognised against the French
// texts whatever the interface's language.
struct TZonePredefinie {
  TypeOrigineCreationZone Origine;
  // A reference, not a copy: the entries stay valid because the labels they point to are defined
  // at namespace scope above.
  const TResourceString& Libelle;
};
const TZonePredefinie cZonesParOrigine[] = {
    {OCZ_Pre_PRAcademie, SZonePRAcademie},       {OCZ_Pre_Etranger, SZoneEtranger},
    {OCZ_Pre_PUAcademie, SZonePUAcademie},       {OCZ_Pre_PUHorsAcademie, SZonePUHorsAcademie},
    {OCZ_Pre_PUHorsSecteur, SZonePUHorsSecteur}, {OCZ_Pre_PUSecteur, SZonePUSecteur}};

// The shared end of the three old conversions, which differ only in how they extract the label
// from their layout. Other fields of AXi are left as they arrive.
void ConvertirZoneAncienne(Cardinal AIdent, const String& ALibelle, TypeZone& AXi) {
  AXi.Ident = AIdent;
  AXi.Libelle = ALibelle;
  AXi.OrigineCreation = OrigineCreationZoneDeLibelle(ALibelle);
}

}  // namespace

TypeOrigineCreationZone OrigineCreationZoneDeLibelle(const String& ALibelle) {
  // The comparison uses FTexte and ignores case, so "pu secteur" gives OCZ_Pre_PUSecteur, while
  // "PU Secteur 2" matches no entry and falls through to OCZ_Utilisateur.
  for (const TZonePredefinie& Z : cZonesParOrigine)
    if (TextesEgaux(ALibelle, Z.Libelle.FTexte, STX_SansCasse)) return Z.Origine;
  return OCZ_Utilisateur;
}

void TNetZoneVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetZoneVLTAvant12_0_0& ANet, TypeZone& AXi, TRef<IErreur>&,
                                              Integer) {
  ConvertirZoneAncienne(ANet.Ident, TexteCourtBorne(ANet.Libelle), AXi);
}

void TNetZoneVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetZoneVLTAvant11_0_0& ANet, TypeZone& AXi, TRef<IErreur>&,
                                              Integer) {
  ConvertirZoneAncienne(ANet.Ident, ANet.Libelle.TexteLu(), AXi);
}

void TNetZoneDastrelVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetZoneDastrelVLTAvant11_0_0& ANet, TypeZone& AXi,
                                                     TRef<IErreur>&, Integer) {
  ConvertirZoneAncienne(ANet.Ident, ANet.Libelle.TexteLu(), AXi);
}

// The six built-in zones, in the order of their creation: each is the zone of its origin, else
// the zone of its label (adopted, in memory too on a read-only base), else one created through
// the conversion services (not on a read-only base); a failure is journalled.
void TGestionnaireArticlesInitiauxZone::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiZone* Table = BaseXiDor().Table<TXiZone>();
  if (!Table) return;
  const TZonePredefinie Ordre[] = {{OCZ_Pre_PRAcademie, SZonePRAcademie},   {OCZ_Pre_Etranger, SZoneEtranger},
                                   {OCZ_Pre_PUSecteur, SZonePUSecteur},     {OCZ_Pre_PUHorsSecteur, SZonePUHorsSecteur},
                                   {OCZ_Pre_PUAcademie, SZonePUAcademie},   {OCZ_Pre_PUHorsAcademie, SZonePUHorsAcademie}};
  for (const TZonePredefinie& Z : Ordre) {
    // This text serves both the search by label and the name of a created zone. It comes from
    // Texte(), whereas the conversion of old records compares with FTexte.
    const String Libelle = Texte(Z.Libelle);
    const auto ParLibelle = [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeZone::Libelle, Libelle); };
    const Cardinal Numero = TrouverOuCreer(
        *Table, Z.Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Z.Origine); }, ParLibelle,
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerZone(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxZone");
    // On a read-only base a zone found by its label still has another origin at this point, so the
    // origin is set here on a copy that is put back without checks. Numero is 0 when nothing was
    // found, since nothing is created in that mode, and there is then no record to read.
    if (ALectureSeule && Numero != 0 && Table->Lire(Numero).OrigineCreation != Z.Origine) {
      TypeZone Adoptee = Table->Lire(Numero);
      Adoptee.OrigineCreation = Z.Origine;
      Table->ModifierArticleSansControle(Numero, Adoptee);
    }
  }
}

QV_INSTANCIATEUR_NET_DOR(ZONE, &TInstanciateurZone::Instancier)

}  // namespace qv
