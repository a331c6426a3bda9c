#include "school/stored/people/NetTableDor_MaquetteReleve.h"

#include <type_traits>

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Entete.h"
#include "school/tables/core/TableDor_MaquetteReleve.h"

namespace qv {

QV_RESOURCESTRING(SMaquetteReleveStandard, u"Standard")

namespace {

// The fields both layouts hold, in both directions; the current layout's own last fields and
// print header when TNet is the current record.
template <class TNet>
void Transferer(const TSensConversionNet& S, TNet& N, TypeMaquetteReleve& X) {
  S.Champ(N.Ident, X.Ident);
  S.Champ(N.Libelle, X.Libelle);
  S.Champ(N.TitreReleve, X.TitreReleve);
  S.Champ(N.AfficherEnteteEtablissement, X.AfficherEnteteEtablissement);
  S.Champ(N.NomEntete, X.NomEntete);
  S.Champ(N.AfficherNaissance, X.AfficherNaissance);
  S.Champ(N.AfficherRegime, X.AfficherRegime);
  S.Champ(N.AfficherEtabPrecedent, X.AfficherEtabPrecedent);
  S.Champ(N.AfficherPhotoEleve, X.AfficherPhotoEleve);
  S.Champ(N.AfficherNoNational, X.AfficherNoNational);
  S.Champ(N.AfficherRedoublant, X.AfficherRedoublant);
  S.Champ(N.AfficherEffectif, X.AfficherEffectif);
  S.Champ(N.AfficherMEF, X.AfficherMEF);
  S.Champ(N.AfficherDate, X.AfficherDate);
  S.Champ(N.AfficherProfPrincipal, X.AfficherProfPrincipal);
  S.Champ(N.AfficherConseilDeClasse, X.AfficherConseilDeClasse);
  S.Champ(N.AfficherCadreAdresse, X.AfficherCadreAdresse);
  S.Champ(N.DestinataireFormatEnveloppe, X.DestinataireFormatEnveloppe);
  S.Champ(N.DestinataireNomPlusPrenom, X.DestinataireNomPlusPrenom);
  S.Champ(N.Afficher2ndPrenom, X.Afficher2ndPrenom);
  S.Champ(N.AfficherMention, X.AfficherMention);
  S.Champ(N.TexteMention, X.TexteMention);
  S.Champ(N.AjoutMentionNoDePage, X.AjoutMentionNoDePage);
  S.Champ(N.AfficherCommentaire, X.AfficherCommentaire);
  S.Champ(N.AfficherCoefficients, X.AfficherCoefficients);
  S.Champ(N.AfficherDateDevoir, X.AfficherDateDevoir);
  S.Champ(N.AfficherMoyenneGenerale, X.AfficherMoyenneGenerale);
  S.Champ(N.AfficherMoyenneClasse, X.AfficherMoyenneClasse);
  S.Champ(N.AfficherClassement, X.AfficherClassement);
  S.Champ(N.AfficherMoyenneDevoirs, X.AfficherMoyenneDevoirs);
  S.Champ(N.AfficheMoyennesInfEtSup, X.AfficheMoyennesInfEtSup);
  S.Champ(N.AfficheMoyennesAnneeEtPeriode, X.AfficheMoyennesAnneeEtPeriode);
  S.Champ(N.AfficherAppreciations, X.AfficherAppreciations);
  S.Champ(N.AfficherAppreciationParSousService, X.AfficherAppreciationParSousService);
  S.Champ(N.AfficherAbsence, X.AfficherAbsence);
  S.Champ(N.AfficherHCoursManquees, X.AfficherHCoursManquees);
  S.Champ(N.AfficherAbsenceInjustifiees, X.AfficherAbsenceInjustifiees);
  S.Champ(N.AfficherRetard, X.AfficherRetard);
  S.Champ(N.AfficherPunition, X.AfficherPunition);
  S.Champ(N.AfficherSanction, X.AfficherSanction);
  S.Champ(N.AfficherAppreciationPiedDeReleve, X.AfficherAppreciationPiedDeReleve);
  S.Champ(N.AppliquerOrdreMatiereBulletin, X.AppliquerOrdreMatiereBulletin);
  S.Champ(N.AfficherSignature, X.AfficherSignature);
  S.Champ(N.AfficherNomSignataire, X.AfficherNomSignataire);
  S.Champ(N.OrientationPortrait, X.OrientationPortrait);
  S.Champ(N.NomSignataire, X.NomSignataire);
  for (const TypeBlocsPiedDeReleve B : {BPR_VieScolaire, BPR_Appreciation}) {
    S.Champ(N.EsthetiqueReleve[B].AvecCadre, X.EsthetiqueReleve[B].AvecCadre);
    S.Champ(N.EsthetiqueReleve[B].CouleurFond, X.EsthetiqueReleve[B].CouleurFond);
  }
  // Hostile bytes: an out-of-range display of the addressee is an error of the record.
  if (S.Lire)
    X.AfficherDestinataire = EnumerationStockee<TypeAffichageDestinataire>(N.AfficherDestinataire, *S.Erreur);
  else
    N.AfficherDestinataire = X.AfficherDestinataire;
  if constexpr (std::is_same_v<TNet, TypeNetMaquetteReleve>) {
    S.Champ(N.AfficherNombreAbsence, X.AfficherNombreAbsence);
    S.Champ(N.AfficherNombreAbsenceInternat, X.AfficherNombreAbsenceInternat);
    S.Champ(N.AfficherNombreAbsenceDemiPension, X.AfficherNombreAbsenceDemiPension);
    S.Champ(N.AfficherCachetEtablissement, X.AfficherCachetEtablissement);
    S.Champ(N.AfficherNomCoSignataire, X.AfficherNomCoSignataire);
    S.Champ(N.NomCoSignataire, X.NomCoSignataire);
    S.Champ(N.AfficherCoSignature, X.AfficherCoSignature);
    S.Champ(N.AfficherCompetences, X.AfficherCompetences);
    S.Champ(N.AfficherItemsValides, X.AfficherItemsValides);
    S.Champ(N.AfficherEvaluations, X.AfficherEvaluations);
    S.template Reference<TXiEntete>(N.IdentEntete, X.NumeroEntete, true, u"IdentEntete", N.Ident);
  }
}

}  // namespace

void TNetMaquetteReleve::ConvertirNetEnXi(const TypeNetMaquetteReleve& ANet, TypeMaquetteReleve& AXi,
                                          TRef<IErreur>& AErreur, Integer) {
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetMaquetteReleve&>(ANet), AXi);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationMaquetteReleve>(ANet.OrigineCreation, AErreur);
}

void TNetMaquetteReleve::ConvertirXiEnNet(const TypeMaquetteReleve& AXi, TypeNetMaquetteReleve& ANet,
                                          TRef<IErreur>& AErreur, Cardinal, Integer) {
  Transferer(TSensConversionNet{false, this, &AErreur}, ANet, const_cast<TypeMaquetteReleve&>(AXi));
  ANet.OrigineCreation = AXi.OrigineCreation;
}

void TNetMaquetteReleveVltAvant21_0_0_::ConvertirNetEnXi(const TypeNetMaquetteReleveVltAvant21_0_0_& ANet,
                                                         TypeMaquetteReleve& AXi, TRef<IErreur>& AErreur, Integer) {
  AXi = TypeMaquetteReleve{};  // the fields this layout lacks stay zero, not the table's defaults
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetMaquetteReleveVltAvant21_0_0_&>(ANet), AXi);
  AXi.OrigineCreation = EstLibelleMaquetteStandard(AXi.Libelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
}

namespace {

// The foot blocks of the layouts from 11: their frame and colour.
template <class TNetParam>
void LireEsthetique(const TNetParam& N, TypeMaquetteReleve& X) {
  for (const TypeBlocsPiedDeReleve B : {BPR_VieScolaire, BPR_Appreciation}) {
    X.EsthetiqueReleve[B].AvecCadre = N[B].AvecCadre;
    X.EsthetiqueReleve[B].CouleurFond = N[B].CouleurFond;
  }
}

// The layouts from 11 to 19: their copies, the foot blocks, the origin from the label; the fields
// they lack stay zero.
template <class TNetTable, class TNet>
void LireMaquetteVLT(TNetTable& ATable, const TNet& N, TypeMaquetteReleve& X, TRef<IErreur>& AErreur) {
  X = TypeMaquetteReleve{};
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  LireEsthetique(N.EsthetiqueReleve, X);
  X.OrigineCreation = EstLibelleMaquetteStandard(X.Libelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
}

}  // namespace

void TNetMaquetteReleveVLTAvantDorvan::ConvertirNetEnXi(const TypeNetMaquetteReleveVLTAvantDorvan& ANet,
                                                        TypeMaquetteReleve& AXi, TRef<IErreur>& AErreur, Integer) {
  LireMaquetteVLT(*this, ANet, AXi, AErreur);
}

void TNetMaquetteReleveAvant12_0_0::ConvertirNetEnXi(const TypeNetMaquetteReleveAvant12_0_0& ANet,
                                                     TypeMaquetteReleve& AXi, TRef<IErreur>& AErreur, Integer) {
  LireMaquetteVLT(*this, ANet, AXi, AErreur);
}

// Below 11: the table's defaults, then the stored flags, some under older names; the address
// shown gives the addressee's name, the first name before the name the reverse order.
void TNetMaquetteReleveVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMaquetteReleveVLTAvant11_0_0& N,
                                                        TypeMaquetteReleve& X, TRef<IErreur>&, Integer) {
  if (auto* Table = TableDeBase<TXiMaquetteReleve>()) Table->InitialiserContenu(X);
  X.Ident = N.Ident;
  X.Libelle = N.Libelle.TexteBorne();
  X.OrigineCreation = EstLibelleMaquetteStandard(X.Libelle) ? OCMR_Pre_Standard : OCMR_Utilisateur;
  X.AfficherEnteteEtablissement = N.AfficherEnteteEtablissement;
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
  const Cardinal Numero = TrouverOuCreer(
      *Table, OCMR_Pre_Standard, [&] { return Table->NumeroDOrigine(OCMR_Pre_Standard); },
      [&] { return Table->NumeroDeChamp(Table->FIndexLibelle, &TypeMaquetteReleve::Libelle, Libelle); },
      [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerMaquetteReleve(B, Libelle); }, true, ALectureSeule,
      u"TGestionnaireArticlesInitiauxMaquetteReleve.InitialiserArticlesSysteme");
  // A read-only base's template found by its label takes the origin too, in memory only: the
  // base's file is never written.
  if (ALectureSeule && Numero != 0) {
    TypeMaquetteReleve M = Table->Lire(Numero);
    if (M.OrigineCreation != OCMR_Pre_Standard) {
      M.OrigineCreation = OCMR_Pre_Standard;
      Table->ModifierArticleSansControle(Numero, M);
    }
  }
  Table->SetNumeroMaquetteStandard(Numero);
  DonnerEntetePrincipale(*Table, ALectureSeule);
}

TNetXi* TInstanciateurMaquetteReleve::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiMaquetteReleve::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxMaquetteReleve>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(MAQUETTERELEVE, &TInstanciateurMaquetteReleve::Instancier)

}  // namespace qv
