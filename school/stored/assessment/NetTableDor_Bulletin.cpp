#include "school/stored/assessment/NetTableDor_Bulletin.h"

#include <type_traits>

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableDor_Entete.h"

namespace qv {

QV_RESOURCESTRING(SBulletinStandard, u"Standard")
// The certificates' labels a report card of this product below 11 shows.
QV_RESOURCESTRING(SIntituleASSR, u"Attestation Scolaire de Sécurité Routière ")
QV_RESOURCESTRING(SIntituleB2I, u"Brevet Informatique et Internet")
QV_RESOURCESTRING(SIntituleAFPS, u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"")

namespace {

// A label of this product's older layouts, read only: its short text (a length past its room is
// an error of the record, the text capped) and its flag.
template <class TNetIntitule>
void IntituleAncien(const TNetIntitule& N, TypeIntituleBulletin& X, TRef<IErreur>& AErreur) {
  X.IntituleBulletin = TexteCourtControle(N.IntituleBulletin, AErreur);
  X.Affiche = N.Affiche;
}
template <class TNet, class TXi>
void IntitulesAnciens(const TNet& N, TXi& X, TRef<IErreur>& AErreur) {
  const auto& LN = detail_netype::ElementsDe(N);
  auto& LX = detail_netype::ElementsDe(X);
  static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(LN)>> ==
                std::tuple_size_v<std::remove_cvref_t<decltype(LX)>>);
  for (size_t I = 0; I < LN.size(); ++I) IntituleAncien(LN[I], LX[I], AErreur);
}

// The older layouts from 11: the fields and blocks of the same name, then this product's labels
// from 11 to 19 (checked short texts, their errors after the evolution's), the origin from the
// name; every field they lack stays zero, the print header too.
template <class TNet>
void LireBulletinAncien(TNetXiDor& ATable, const TNet& N, TypeBulletin& X, TRef<IErreur>& AErreur) {
  X = TypeBulletin();
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  if constexpr (!std::is_same_v<TNet, TypeNetBulletinAvant21_0_0>) {
    IntitulesAnciens(N.Appreciations, X.Appreciations, AErreur);
    IntitulesAnciens(N.AppreciationsGenerales, X.AppreciationsGenerales, AErreur);
    IntituleAncien(N.ASSR, X.ASSR, AErreur);
    IntituleAncien(N.B2I, X.B2I, AErreur);
    IntituleAncien(N.AFPS, X.AFPS, AErreur);
  }
  X.OrigineCreation = TXiBulletin::EstNomBulletinStandard(X.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
}

}  // namespace

void TNetBulletin::ConvertirNetEnXi(const TypeNetBulletin& ANet, TypeBulletin& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

void TNetBulletin::ConvertirXiEnNet(const TypeBulletin& AXi, TypeNetBulletin& ANet, TRef<IErreur>& AErreur, Cardinal,
                                    Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

// Every other base below 21: the print header is the base's main one.
void TNetBulletinAvant21_0_0::ConvertirNetEnXi(const TypeNetBulletinAvant21_0_0& ANet, TypeBulletin& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  LireBulletinAncien(*this, ANet, AXi, AErreur);
  const TXiEntete* Entetes = TableDeBase<TXiEntete>();
  AXi.NumeroEntete = Entetes ? Entetes->NumeroEntetePrincipal() : 0;
}

// This product from 11 to 19: the print header is left to the manager, which gives those without
// one the main one once the table is read. The flags of the header's absences and the address on
// the envelope have no field here.
void TNetBulletinVltAvantDorvan::ConvertirNetEnXi(const TypeNetBulletinVltAvantDorvan& ANet, TypeBulletin& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  LireBulletinAncien(*this, ANet, AXi, AErreur);
}

// At 11 the competences had seven pillars: the eighth is not shown.
void TNetBulletinVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetBulletinVLTAvant12_0_0& ANet, TypeBulletin& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  LireBulletinAncien(*this, ANet, AXi, AErreur);
  AXi.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = false;
}

// Below 11: the table's defaults first, so that every option of later versions keeps its
// default; the labels' texts and flags, then the fields and blocks of the same name (the texts
// from the code page; the evolution, the punishments' and sanctions' display and the orientation
// steps), so that a label's error comes before the evolution's as before; each
// foot count shown when the report or the school-life report showed it. The three certificates
// take their fixed labels and keep their stored flags. The layout has no address-frame option: the
// frame keeps its default (the unjustified lateness flag does not set it).
void TNetBulletinVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetBulletinVLTAvant11_0_0& N, TypeBulletin& X,
                                                  TRef<IErreur>& AErreur, Integer) {
  if (auto* Table = TableDeBase<TXiBulletin>())
    Table->InitialiserContenu(X);
  else
    X = TypeBulletin{};
  IntitulesAnciens(N.Appreciations, X.Appreciations, AErreur);
  IntitulesAnciens(N.AppreciationsGenerales, X.AppreciationsGenerales, AErreur);
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = TXiBulletin::EstNomBulletinStandard(X.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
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
