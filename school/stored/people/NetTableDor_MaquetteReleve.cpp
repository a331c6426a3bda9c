/*
 * Converts report templates between their stored records and the in-memory table, and makes sure
 * the built-in "Standard" template exists. The current layout goes both ways; the older ones are
 * only read, through one shared template from 11 on and field by field below 11. Wherever an older
 * layout is read, the origin is worked out again from the label. The instantiator declares the
 * layout and the built-in manager; that manager then finds or makes the standard template, hands
 * its number to the table and fills in missing print headers.
 */
#include "school/stored/people/NetTableDor_MaquetteReleve.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Entete.h"
#include "school/tables/core/TableDor_MaquetteReleve.h"

namespace qv {

QV_RESOURCESTRING(SMaquetteReleveStandard, u"Standard")

namespace {

// The two foot blocks' frame and colour, in both directions.
template <class TNetParam, class TXiParam>
void BlocsPied(const TSensConversionNet& S, TNetParam& N, TXiParam& X) {
  // The foot blocks are nested records, carried here after the general field copy. One pair of
  // lines serves loading and saving, so a field added to the blocks belongs here once and both
  // directions stay matched.
  for (const TypeBlocsPiedDeReleve B : {BPR_VieScolaire, BPR_Appreciation}) {
    S.Champ(N[B].AvecCadre, X[B].AvecCadre);
    S.Champ(N[B].CouleurFond, X[B].CouleurFond);
  }
}

// The older layouts from 11: their copies, the foot blocks, the origin from the label; the fields
// they lack stay zero.
template <class TNet>
void LireMaquetteAncienne(TNetXiDor& ATable, const TNet& N, TypeMaquetteReleve& X, TRef<IErreur>& AErreur) {
  // Has to precede the copy: placed later it would wipe what was read, and without it the fields
  // absent from the layout would keep whatever X held on entry.
  X = TypeMaquetteReleve{};
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  // The cast is there because BlocsPied takes both sides as modifiable to serve both directions;
  // with true as the direction, the stored side is the source.
  BlocsPied(TSensConversionNet{true, &ATable, &AErreur}, const_cast<TNet&>(N).EsthetiqueReleve, X.EsthetiqueReleve);
  // Needs the label already copied, and replaces any origin the copy gave. A label " standard "
  // gives OCMR_Pre_Standard, "Standard 2" gives OCMR_Utilisateur.
  X.OrigineCreation = EstLibelleMaquetteStandard(X.Libelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
}

}  // namespace

// Unlike LireMaquetteAncienne, this neither clears AXi first nor looks at the label: a template
// renamed to "Standard" by a user is not taken for the built-in one here.
void TNetMaquetteReleve::ConvertirNetEnXi(const TypeNetMaquetteReleve& ANet, TypeMaquetteReleve& AXi,
                                          TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  BlocsPied(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetMaquetteReleve&>(ANet).EsthetiqueReleve,
             AXi.EsthetiqueReleve);
}

void TNetMaquetteReleve::ConvertirXiEnNet(const TypeMaquetteReleve& AXi, TypeNetMaquetteReleve& ANet,
                                          TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // Direction false makes the in-memory blocks the source, so here the cast is on AXi.
  BlocsPied(TSensConversionNet{false, this, &AErreur}, ANet.EsthetiqueReleve,
             const_cast<TypeMaquetteReleve&>(AXi).EsthetiqueReleve);
}

// This layout and the next two differ only in their record type; a change to how they are read
// belongs in LireMaquetteAncienne, which is compiled once for each.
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

// Below 11: the table's defaults, then the stored flags, some under older names; the address
// shown gives the addressee's name, the first name before the name the reverse order.
void TNetMaquetteReleveVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMaquetteReleveVLTAvant11_0_0& N,
                                                        TypeMaquetteReleve& X, TRef<IErreur>&, Integer) {
  // Comes first because the assignments below cover only part of the record: the foot blocks, the
  // signatory's name and the print header, for example, are not set afterwards.
  if (auto* Table = TableDeBase<TXiMaquetteReleve>()) Table->InitialiserContenu(X);
  X.Ident = N.Ident;
  X.Libelle = N.Libelle.TexteBorne();
  X.OrigineCreation = EstLibelleMaquetteStandard(X.Libelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
  X.AfficherEnteteEtablissement = N.AfficherEnteteEtablissement;
  // A false flag does not hide the addressee: it leaves the value set by the defaults.
  if (N.AfficherAdresse) X.AfficherDestinataire = AD_AfficherNom;
  X.DestinataireNomPlusPrenom = !N.AfficherPrenomNom;
  X.AfficherPhotoEleve = N.AfficherPhotoEleve;
  X.AfficherNoNational = N.AfficherNoNational;
  X.AfficherRedoublant = N.AfficherRedoublant;
  X.AfficherRegime = N.AfficherRegime;
  X.AfficherEtabPrecedent = N.AfficherEtabPrecedent;
  X.AfficherAbsence = N.AfficherAbsences;
  X.AfficherRetard = N.AfficherRetards;
  X.AfficherProfPrincipal = N.AfficherProfPrincipal;
  X.AfficherCommentaire = N.AfficherCommentaire;
  X.AfficherDateDevoir = N.AfficherDate;
  X.AfficherCoefficients = N.AfficherCoefficients;
  X.AfficherMoyenneDevoirs = N.AfficherMoyenneDevoirs;
  X.AfficheMoyennesAnneeEtPeriode = N.AfficheMoyennesAnneeEtPeriode;
  X.AfficheMoyennesInfEtSup = N.AfficheMoyennesInfEtSup;
  X.AfficherAppreciations = N.AfficherAppreciations;
  X.AfficherAppreciationParSousService = N.AfficherAppreciationParSousService;
  X.AfficherAppreciationPiedDeReleve = N.AfficherAppreciationPiedDeReleve;
  X.AppliquerOrdreMatiereBulletin = N.AppliquerOrdreMatiereBulletin;
  X.OrientationPortrait = N.OrientationPortrait;
}

void TGestionnaireArticlesInitiauxMaquetteReleve::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiMaquetteReleve* Table = BaseXiDor().Table<TXiMaquetteReleve>();
  if (!Table) return;
  const String Libelle = Texte(SMaquetteReleveStandard);
  // The origin is tried before the label, so a standard template that was renamed is still
  // recognised and no second one is made.
  const Cardinal Numero = TrouverOuCreer(
      *Table, OCMR_Pre_Standard, [&] { return Table->NumeroDOrigine(OCMR_Pre_Standard); },
      [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeMaquetteReleve::Libelle, Libelle); },
      [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerMaquetteReleve(B, Libelle); }, true, ALectureSeule,
      u"TGestionnaireArticlesInitiauxMaquetteReleve.InitialiserArticlesSysteme");
  // A read-only base's template found by its label takes the origin too, in memory only: the
  // base's file is never written.
  if (ALectureSeule && Numero != 0) {
    // Works on a copy and writes it back only when the origin differs, so a template already found
    // by its origin is left untouched.
    TypeMaquetteReleve M = Table->Lire(Numero);
    if (M.OrigineCreation != OCMR_Pre_Standard) {
      M.OrigineCreation = OCMR_Pre_Standard;
      Table->ModifierArticleSansControle(Numero, M);
    }
  }
  // Also runs with 0, which tells the table that it has no standard template.
  Table->SetNumeroMaquetteStandard(Numero);
  // Kept last so that a standard template created just above, still without a print header, is
  // served with the others.
  DonnerEntetePrincipale(*Table, ALectureSeule);
}

TNetXi* TInstanciateurMaquetteReleve::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  // Does not depend on Table: a base whose version has no layout keeps its templates in memory and
  // still needs the standard one.
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiMaquetteReleve::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(MAQUETTERELEVE, &TInstanciateurMaquetteReleve::Instancier)

}  // namespace qv
