/*
 * Converts the stored report templates to and from the working record, then sees that the built-in
 * template exists. The current layout is copied by name in both directions, while the older ones
 * have only a reading conversion here and take their origin from the label. Instancier declares
 * the table and its manager of initial records; InitialiserArticlesSysteme then finds or creates
 * the "Standard" template, gives its number to the table and deals with the print headers.
 */
#include "school/stored/assessment/NetTableDor_MaquetteReleve.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"

namespace qv {

QV_RESOURCESTRING(SMaquetteReleveStandard, u"Standard")

namespace {

// The older layouts from 11: their copies with the foot blocks, the origin from the label; the
// fields they lack stay zero.
template <class TNet>
void LireMaquetteAncienne(TNetXiDor& ATable, const TNet& N, TypeMaquetteReleve& X, TRef<IErreur>& AErreur) {
  // The reset comes before the copy: CopierChampsNetEnXi works by field name, so a field the old
  // layout lacks would otherwise keep what the caller left in X.
  X = TypeMaquetteReleve{};
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  // Set after the copy, since it tests the converted label: "Standard" gives the built-in origin,
  // "Trimestre" the user's.
  X.OrigineCreation = EstLibelleMaquetteStandard(X.Libelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
}

}  // namespace

void TNetMaquetteReleve::ConvertirNetEnXi(const TypeNetMaquetteReleve& ANet, TypeMaquetteReleve& AXi,
                                          TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetMaquetteReleve::ConvertirXiEnNet(const TypeMaquetteReleve& AXi, TypeNetMaquetteReleve& ANet,
                                          TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

void TNetMaquetteReleveVltAvant21_0_0_::ConvertirNetEnXi(const TypeNetMaquetteReleveVltAvant21_0_0_& ANet,
                                                         TypeMaquetteReleve& AXi, TRef<IErreur>& AErreur, Integer) {
  LireMaquetteAncienne(*this, ANet, AXi, AErreur);
}

void TNetMaquetteReleveVLTAvantDorvan::ConvertirNetEnXi(const TypeNetMaquetteReleveVLTAvantDorvan& ANet,
                                                        TypeMaquetteReleve& AXi, TRef<IErreur>& AErreur, Integer) {
  LireMaquetteAncienne(*this, ANet, AXi, AErreur);
}

void TNetMaquetteReleveAvant12_0_0::ConvertirNetEnXi(const TypeNetMaquetteReleveAvant12_0_0& ANet,
                                                     TypeMaquetteReleve& AXi, TRef<IErreur>& AErreur, Integer) {
  LireMaquetteAncienne(*this, ANet, AXi, AErreur);
}

// Below 11: the table's defaults, then the stored flags of the same name, and the others under
// their older names; the address shown gives the addressee's name, the first name before the name
// the reverse order.
void TNetMaquetteReleveVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMaquetteReleveVLTAvant11_0_0& N,
                                                        TypeMaquetteReleve& X, TRef<IErreur>& AErreur, Integer) {
  // The defaults go in first so that the stored values copied next replace them; in the opposite
  // order they would erase the record just read.
  if (auto* Table = TableDeBase<TXiMaquetteReleve>()) Table->InitialiserContenu(X);
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = EstLibelleMaquetteStandard(X.Libelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
  if (N.AfficherAdresse) X.AfficherDestinataire = AD_AfficherNom;
  X.DestinataireNomPlusPrenom = !N.AfficherPrenomNom;
  // The old names differ from the current ones (AfficherAbsences, AfficherAbsence), so the copy by
  // name misses these fields and each is carried over by hand.
  X.AfficherAbsence = N.AfficherAbsences;
  X.AfficherRetard = N.AfficherRetards;
  X.AfficherDateDevoir = N.AfficherDate;
}

void TGestionnaireArticlesInitiauxMaquetteReleve::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiMaquetteReleve* Table = BaseXiDor().Table<TXiMaquetteReleve>();
  if (!Table) return;
  const String Libelle = Texte(SMaquetteReleveStandard);
  const Cardinal Numero = TrouverOuCreer(
      *Table, OCMR_Pre_Standard, [&] { return Table->NumeroDOrigine(OCMR_Pre_Standard); },
      [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeMaquetteReleve::Libelle, Libelle); },
      [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerMaquetteReleve(B, Libelle); }, true, ALectureSeule,
      u"TGestionnaireArticlesInitiauxMaquetteReleve.InitialiserArticlesSysteme");
  // A read-only base's template found by its label takes the origin too, in memory only: the
  // base's file is never written.
  if (ALectureSeule && Numero != 0) {
    // M is a working copy, so the new origin counts only once ModifierArticleSansControle puts it
    // back; a template that already has the origin is left alone.
    TypeMaquetteReleve M = Table->Lire(Numero);
    if (M.OrigineCreation != OCMR_Pre_Standard) {
      M.OrigineCreation = OCMR_Pre_Standard;
      Table->ModifierArticleSansControle(Numero, M);
    }
  }
  Table->SetNumeroMaquetteStandard(Numero);
  // Comes last so that a template just created above is covered too.
  DonnerEntetePrincipale(*Table, ALectureSeule);
}

TNetXi* TInstanciateurMaquetteReleve::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  // Without a working base the layout is still declared and returned, but there is nothing to
  // attach the manager to.
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiMaquetteReleve::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(MAQUETTERELEVE, &TInstanciateurMaquetteReleve::Instancier)

}  // namespace qv
