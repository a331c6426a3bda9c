#include "school/stored/assessment/NetTableDor_Bulletin.h"

#include <type_traits>

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Entete.h"

namespace qv {

QV_RESOURCESTRING(SBulletinStandard, u"Standard")
// The certificates' labels a report card of this product below 11 shows.
QV_RESOURCESTRING(SIntituleASSR, u"Attestation Scolaire de Sécurité Routière ")
QV_RESOURCESTRING(SIntituleB2I, u"Brevet Informatique et Internet")
QV_RESOURCESTRING(SIntituleAFPS, u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"")

namespace {

// The elements of an array field, stored or in memory.
template <class T, size_t N>
std::array<T, N>& Elements(std::array<T, N>& A) {
  return A;
}
template <class E, class T>
auto& Elements(TTableauIndexe<E, T>& A) {
  return A.FElements;
}

void Intitule(const TSensConversionNet& S, TypeNetIntituleBulletin& N, TypeIntituleBulletin& X) {
  S.Champ(N.IntituleBulletin, X.IntituleBulletin);
  S.Champ(N.Affiche, X.Affiche);
}
// A label of the older layouts, read only: its short text (a length past its room is an error of
// the record, the text capped) and its flag.
template <class TNetIntitule>
void IntituleAncien(const TNetIntitule& N, TypeIntituleBulletin& X, TRef<IErreur>& AErreur) {
  X.IntituleBulletin = TexteCourtControle(N.IntituleBulletin, AErreur);
  X.Affiche = N.Affiche;
}
void Intitule(const TSensConversionNet& S, TypeNetIntituleBulletinVLTAvantDorvan& N, TypeIntituleBulletin& X) {
  IntituleAncien(N, X, *S.Erreur);
}

template <class TNet, class TXi>
void Intitules(const TSensConversionNet& S, TNet& N, TXi& X) {
  auto& LN = Elements(N);
  auto& LX = Elements(X);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(LN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(LX)>>);
  for (size_t I = 0; I < LN.size(); ++I) Intitule(S, LN[I], LX[I]);
}
template <class TNet, class TXi>
void IntitulesAnciens(TNet& N, TXi& X, TRef<IErreur>& AErreur) {
  auto& LN = Elements(N);
  auto& LX = Elements(X);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(LN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(LX)>>);
  for (size_t I = 0; I < LN.size(); ++I) IntituleAncien(LN[I], LX[I], AErreur);
}

template <class TNet, class TXi>
void Drapeaux(const TSensConversionNet& S, TNet& N, TXi& X) {
  auto& LN = Elements(N);
  auto& LX = Elements(X);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(LN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(LX)>>);
  for (size_t I = 0; I < LN.size(); ++I) S.Champ(LN[I], LX[I]);
}

// A stored enumeration: out of its type it is an error of the record, read as the first value.
template <class E>
void Enumeration(const TSensConversionNet& S, E& N, E& X) {
  if (S.Lire)
    X = EnumerationStockee<E>(static_cast<Cardinal>(N), *S.Erreur);
  else
    N = X;
}

// The evolution's three fields, in both directions.
template <class TNet>
void Evolution(const TSensConversionNet& S, TNet& N, TypeEvolutionEleve& X) {
  S.Champ(N.Affiche, X.Affiche);
  Enumeration(S, N.GenreEvolution, X.GenreEvolution);
  S.Champ(N.Tolerance, X.Tolerance);
}

template <class TNet>
void Punitions(const TSensConversionNet& S, TNet& N, TypeParamPunitionsBulletin& X) {
  S.Champ(N.AfficherTotal, X.AfficherTotal);
  S.Champ(N.AfficherDetail, X.AfficherDetail);
}

// The blocks every layout from 11 holds: the evolution, the labels and their counts' arrays, the
// punishments' and sanctions' display, the orientation steps, the competences, the class report's
// absences and the foot blocks' frames and colours (the stored labels and foot blocks differ by
// layout, their fields do not).
template <class TNet>
void TransfererBlocs(const TSensConversionNet& S, TNet& N, TypeBulletin& X) {
  Evolution(S, N.EvolutionEleve, X.EvolutionEleve);
  Intitules(S, N.Appreciations, X.Appreciations);
  Punitions(S, N.ParamAffPunitions, X.ParamAffPunitions);
  Punitions(S, N.ParamAffSanctions, X.ParamAffSanctions);
  Drapeaux(S, N.OrientationVisible, X.OrientationVisible);
  Intitules(S, N.AppreciationsGenerales, X.AppreciationsGenerales);
  Intitule(S, N.ASSR, X.ASSR);
  Intitule(S, N.B2I, X.B2I);
  Intitule(S, N.AFPS, X.AFPS);
  Drapeaux(S, N.AffichageCompetence.AfficherPilier, X.AffichageCompetence.AfficherPilier);
  S.Champ(N.AffichageCompetence.AfficherCompetenceAcquise, X.AffichageCompetence.AfficherCompetenceAcquise);
  S.Champ(N.AffichageCompetence.AfficherResultat, X.AffichageCompetence.AfficherResultat);
  auto& AN = N.AffichageAbsenceBulletinClasse;
  auto& AX = X.AffichageAbsenceBulletinClasse;
  S.Champ(AN.AfficherAbsences, AX.AfficherAbsences);
  S.Champ(AN.PreciserAbsencesInjustifiees, AX.PreciserAbsencesInjustifiees);
  S.Champ(AN.AfficherUniquementInjustifiees, AX.AfficherUniquementInjustifiees);
  S.Champ(AN.AfficherRetards, AX.AfficherRetards);
  S.Champ(AN.AfficherPunitions, AX.AfficherPunitions);
  S.Champ(AN.AfficherSanctions, AX.AfficherSanctions);
  auto& EN = Elements(N.EsthetiqueBulletin);
  auto& EX = Elements(X.EsthetiqueBulletin);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(EN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(EX)>>);
  for (size_t I = 0; I < EN.size(); ++I) {
    S.Champ(EN[I].AvecCadre, EX[I].AvecCadre);
    S.Champ(EN[I].CouleurFond, EX[I].CouleurFond);
  }
}

// The fields the layouts from 20 hold, in both directions; the current layout's own fields and
// print header when TNet is the current record.
template <class TNet>
void Transferer(const TSensConversionNet& S, TNet& N, TypeBulletin& X) {
  S.Champ(N.Ident, X.Ident);
  S.Champ(N.Nom, X.Nom);
  S.Champ(N.Titre, X.Titre);
  S.Champ(N.AfficherEnTete, X.AfficherEnTete);
  S.Champ(N.NomEntete, X.NomEntete);
  S.Champ(N.AfficherNaissance, X.AfficherNaissance);
  S.Champ(N.Afficher2ndPrenom, X.Afficher2ndPrenom);
  S.Champ(N.AfficherNoNational, X.AfficherNoNational);
  S.Champ(N.AfficherPhotoEleve, X.AfficherPhotoEleve);
  S.Champ(N.AfficherRegime, X.AfficherRegime);
  S.Champ(N.AfficherRedoublant, X.AfficherRedoublant);
  S.Champ(N.AfficherEtabPrecedent, X.AfficherEtabPrecedent);
  S.Champ(N.AfficherEffectif, X.AfficherEffectif);
  S.Champ(N.AfficherMEF, X.AfficherMEF);
  S.Champ(N.AfficherProfPrincipal, X.AfficherProfPrincipal);
  S.Champ(N.AfficherDateConseil, X.AfficherDateConseil);
  Enumeration(S, N.AfficherDestinataire, X.AfficherDestinataire);
  S.Champ(N.DestinataireNomPlusPrenom, X.DestinataireNomPlusPrenom);
  S.Champ(N.DestinataireFormatEnveloppe, X.DestinataireFormatEnveloppe);
  S.Champ(N.AfficherDateDuJour, X.AfficherDateDuJour);
  S.Champ(N.AfficherMention, X.AfficherMention);
  S.Champ(N.TexteMention, X.TexteMention);
  S.Champ(N.AjoutMentionNoDePage, X.AjoutMentionNoDePage);
  S.Champ(N.AfficherVolumeHoraire, X.AfficherVolumeHoraire);
  S.Champ(N.AfficherCoefficient, X.AfficherCoefficient);
  S.Champ(N.AfficherNombreDevoirs, X.AfficherNombreDevoirs);
  S.Champ(N.AfficherMoyenneEleve, X.AfficherMoyenneEleve);
  S.Champ(N.GriserLaColonne, X.GriserLaColonne);
  S.Champ(N.AfficherMoyenneEleveEnGras, X.AfficherMoyenneEleveEnGras);
  S.Champ(N.AfficherNbPointsEleve, X.AfficherNbPointsEleve);
  S.Champ(N.AfficherMoyenneClasse, X.AfficherMoyenneClasse);
  S.Champ(N.AfficherMoyenneInfSup, X.AfficherMoyenneInfSup);
  S.Champ(N.AfficherRappelMoyenne, X.AfficherRappelMoyenne);
  S.Champ(N.AfficherMoyenneAnnuelle, X.AfficherMoyenneAnnuelle);
  S.Champ(N.AfficherClassementEleve, X.AfficherClassementEleve);
  S.Champ(N.AfficherMoyenneGenerale, X.AfficherMoyenneGenerale);
  S.Champ(N.NombreAppreciations, X.NombreAppreciations);
  S.Champ(N.AfficherMoyenneSupInf_Classe, X.AfficherMoyenneSupInf_Classe);
  S.Champ(N.AfficherRepartitionMoyenne_Classe, X.AfficherRepartitionMoyenne_Classe);
  S.Champ(N.AfficherAbsences_Pied, X.AfficherAbsences_Pied);
  S.Champ(N.AfficherCadreAdresse, X.AfficherCadreAdresse);
  S.Champ(N.AfficherAbsencesInjustifiees_Pied, X.AfficherAbsencesInjustifiees_Pied);
  S.Champ(N.AfficherRetards_Pied, X.AfficherRetards_Pied);
  S.Champ(N.AfficherHCoursManquees_Pied, X.AfficherHCoursManquees_Pied);
  S.Champ(N.NombreAppreciationsGenerales, X.NombreAppreciationsGenerales);
  S.Champ(N.AfficherResponsable, X.AfficherResponsable);
  S.Champ(N.NomSignataire, X.NomSignataire);
  S.Champ(N.AfficherSignature, X.AfficherSignature);
  S.Champ(N.OrientationPortrait, X.OrientationPortrait);
  TransfererBlocs(S, N, X);
  if constexpr (std::is_same_v<TNet, TypeNetBulletin>) {
    S.Champ(N.AfficherItemsValides, X.AfficherItemsValides);
    S.Champ(N.AfficherEvaluations, X.AfficherEvaluations);
    S.Champ(N.AfficherECTS, X.AfficherECTS);
    S.Champ(N.AfficherOrientationComplete, X.AfficherOrientationComplete);
    S.Champ(N.AfficherNombreAbsenceInternat, X.AfficherNombreAbsenceInternat);
    S.Champ(N.AfficherNombreAbsenceDemiPension, X.AfficherNombreAbsenceDemiPension);
    S.Champ(N.AfficherCachetEtablissement, X.AfficherCachetEtablissement);
    S.Champ(N.AfficherNomCoSignataire, X.AfficherNomCoSignataire);
    S.Champ(N.NomCoSignataire, X.NomCoSignataire);
    S.Champ(N.AfficherCoSignature, X.AfficherCoSignature);
    S.template Reference<TXiEntete>(N.IdentEntete, X.NumeroEntete, true, u"IdentEntete", N.Ident);
  }
}

}  // namespace

void TNetBulletin::ConvertirNetEnXi(const TypeNetBulletin& ANet, TypeBulletin& AXi, TRef<IErreur>& AErreur, Integer) {
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetBulletin&>(ANet), AXi);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationBulletin>(ANet.OrigineCreation, AErreur);
}

void TNetBulletin::ConvertirXiEnNet(const TypeBulletin& AXi, TypeNetBulletin& ANet, TRef<IErreur>& AErreur, Cardinal,
                                    Integer) {
  Transferer(TSensConversionNet{false, this, &AErreur}, ANet, const_cast<TypeBulletin&>(AXi));
  ANet.OrigineCreation = AXi.OrigineCreation;
}

void TNetBulletinAvant21_0_0::ConvertirNetEnXi(const TypeNetBulletinAvant21_0_0& ANet, TypeBulletin& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  AXi = TypeBulletin{};  // the fields this layout lacks stay zero, not the table's defaults
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetBulletinAvant21_0_0&>(ANet), AXi);
  AXi.OrigineCreation = TXiBulletin::EstNomBulletinStandard(AXi.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
  const TXiEntete* Entetes = TableDeBase<TXiEntete>();
  AXi.NumeroEntete = Entetes ? Entetes->NumeroEntetePrincipal() : 0;
}

namespace {

// The layouts of this product from 11 to 19: the fields of the same name, the blocks, the origin
// from the name; every field they lack stays zero, the print header too (the manager gives those
// without one the main one once the table is read). The flags of the header's absences and the
// address on the envelope have no field here.
template <class TNet>
void LireBulletinVlt(TNetXiDor& ATable, const TNet& N, TypeBulletin& X, TRef<IErreur>& AErreur) {
  X = TypeBulletin();
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  TransfererBlocs(TSensConversionNet{true, &ATable, &AErreur}, const_cast<TNet&>(N), X);
  X.OrigineCreation = TXiBulletin::EstNomBulletinStandard(X.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
}

}  // namespace

void TNetBulletinVltAvantDorvan::ConvertirNetEnXi(const TypeNetBulletinVltAvantDorvan& ANet, TypeBulletin& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  LireBulletinVlt(*this, ANet, AXi, AErreur);
}

// At 11 the competences had seven pillars: the eighth is not shown.
void TNetBulletinVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetBulletinVLTAvant12_0_0& ANet, TypeBulletin& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  LireBulletinVlt(*this, ANet, AXi, AErreur);
  AXi.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = false;
}

// Below 11: the table's defaults first, so that every option of later versions keeps its
// default; the fields of the same name (the texts from the code page), the labels' texts and
// flags, the evolution, the punishments' and sanctions' display and the orientation steps; each
// foot count shown when the report or the school-life report showed it. The three certificates
// take their fixed labels and keep their stored flags. The layout has no address-frame option: the
// frame keeps its default (the unjustified lateness flag does not set it).
void TNetBulletinVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetBulletinVLTAvant11_0_0& N, TypeBulletin& X,
                                                  TRef<IErreur>& AErreur, Integer) {
  if (auto* Table = TableDeBase<TXiBulletin>())
    Table->InitialiserContenu(X);
  else
    X = TypeBulletin{};
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = TXiBulletin::EstNomBulletinStandard(X.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
  auto& Stocke = const_cast<TypeNetBulletinVLTAvant11_0_0&>(N);
  IntitulesAnciens(Stocke.Appreciations, X.Appreciations, AErreur);
  IntitulesAnciens(Stocke.AppreciationsGenerales, X.AppreciationsGenerales, AErreur);
  const TSensConversionNet S{true, this, &AErreur};
  Evolution(S, Stocke.EvolutionEleve, X.EvolutionEleve);
  Punitions(S, Stocke.ParamAffPunitions, X.ParamAffPunitions);
  Punitions(S, Stocke.ParamAffSanctions, X.ParamAffSanctions);
  Drapeaux(S, Stocke.OrientationVisible, X.OrientationVisible);
  X.AfficherAbsences_Pied = N.AfficherAbsences || N.AfficherAbsencesVS;
  X.AfficherAbsencesInjustifiees_Pied = N.PreciserAbsencesInjustifiees || N.PreciserAbsencesInjustifieesVS;
  X.AfficherRetards_Pied = N.AfficherRetards || N.AfficherRetardsVS;
  X.AfficherHCoursManquees_Pied = N.AfficherHCoursManquees || N.AfficherHCoursManqueesVS;
  X.ASSR = {Texte(SIntituleASSR), N.ASSR.Affiche};
  X.B2I = {Texte(SIntituleB2I), N.B2I.Affiche};
  X.AFPS = {Texte(SIntituleAFPS), N.AFPS.Affiche};
}

void TGestionnaireArticlesInitiauxBulletin::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiBulletin* Table = BaseXiDor().Table<TXiBulletin>();
  if (!Table) return;
  const String Nom = Texte(SBulletinStandard);
  const Cardinal Numero = TrouverOuCreer(
      *Table, OCB_Pre_Standard, [&] { return Table->GetNumeroBulletinPredefini(OCB_Pre_Standard); },
      [&] { return Table->GetNumeroBulletinDeNom(Nom); },
      [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerBulletin(B, Nom); }, true, ALectureSeule,
      u"TGestionnaireArticlesInitiauxBulletin.InitialiserArticlesSysteme");
  if (Numero != 0) Table->AjouterBulletinVerrouille(Numero);
  Table->SetNumeroBulletinStandard(Numero);
  DonnerEntetePrincipale(*Table, ALectureSeule);
}

TNetXi* TInstanciateurBulletin::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiBulletin::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxBulletin>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(BULLETIN, &TInstanciateurBulletin::Instancier)

}  // namespace qv
