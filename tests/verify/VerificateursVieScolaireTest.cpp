// The verifiers of the absences, lateness follow-ups, resource absences, their reasons and the
// punishments, each case seeded in a school base and run by the base's verifier with correction.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/tables/contacts/TableDor_Media.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/timetable/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/school/helpers/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/VerificateurDor_DisponibiliteRencontre.h"
#include "verify/tables/VerificateurDor_Rencontre.h"

namespace qv {
namespace test {
namespace {

class VerificateursVieScolaire : public BaseCourante {
 protected:
  String Corriger() {
    const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(FBase);
    TRef<IOptionsVerification> O;
    CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}, O);
    TRef<IErreur> E;
    V->Verifier(O.get(), E);
    return TexteErreur(E);
  }
  TXiSuiviAbsenceRetard& Suivis() { return *FBase->Table<TXiSuiviAbsenceRetard>(); }
  // The follow-ups of the element without sending medium.
  size_t SuivisSansEnvoi(Cardinal AElement, TypeGenreAbsenceRetard AGenre) {
    size_t N = 0;
    for (Cardinal S : Suivis().GetListeSuivisDElement(AElement, AGenre)) N += Suivis().Lire(S).Envoi.NumeroMedia == 0;
    return N;
  }
  Cardinal Absence(Cardinal AIdent) {
    TXiAbsenceEleve& T = *FBase->Table<TXiAbsenceEleve>();
    TypeAbsenceEleve A;
    T.InitialiserContenu(A);
    A.Ident = AIdent;
    A.NumeroEleve = FEleve;
    A.PlaceDebut = 10;
    A.PlaceFin = 12;
    return T.CreerArticleSansControle(A);
  }
  void SetUp() override {
    BaseCourante::SetUp();
    FEleve = Eleve(u"Roux");
  }
  Cardinal FEleve = 0;
};

// An absence whose only follow-up has a sending medium gets a new empty one; a meal absence only
// planned needs none, a validated one does.
TEST_F(VerificateursVieScolaire, SuivisManquantsCrees) {
  const Cardinal A = Absence(980);
  TypeSuiviAbsenceRetard S;
  Suivis().InitialiserContenu(S);
  S.Ident = 981;
  S.GenreAbsenceRetard = GAR_Absence;
  S.NumeroElement = A;
  TypeMedia Courrier;
  FBase->Table<TXiMedia>()->InitialiserContenu(Courrier);
  Courrier.Ident = 979;
  S.Envoi.NumeroMedia = FBase->Table<TXiMedia>()->CreerArticleSansControle(Courrier);
  Suivis().CreerArticleSansControle(S);
  TXiAbsenceRepas& Repas = *FBase->Table<TXiAbsenceRepas>();
  const auto Repas_ = [&](Cardinal AIdent, TypeEtatAbsenceRepas AEtat, Word AJour) {
    TypeAbsenceRepas R;
    Repas.InitialiserContenu(R);
    R.Ident = AIdent;
    R.NumeroEleve = FEleve;
    R.DateRepas = EncodeDate(2027, 2, AJour);
    R.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{AEtat};
    return Repas.CreerArticleSansControle(R);
  };
  const Cardinal Prevue = Repas_(982, EAR_Prevue, 1), Validee = Repas_(983, EAR_Validee, 2);
  const String Texte = Corriger();
  EXPECT_NE(Texte.find(u"Suivi Absence manquant (Table TXiAbsenceEleve ArticleNumero " + IntToStr(A) + u")"),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_EQ(SuivisSansEnvoi(A, GAR_Absence), 1u);
  EXPECT_EQ(SuivisSansEnvoi(Prevue, GAR_AbsenceRepas), 0u);
  EXPECT_EQ(SuivisSansEnvoi(Validee, GAR_AbsenceRepas), 1u);
  EXPECT_EQ(Texte.find(u"Suivi AbsenceRepas manquant (Table TXiAbsenceRepas ArticleNumero " + IntToStr(Prevue) + u")"),
            String::npos);
}

// A follow-up that cannot be created (no service) is reported once, and the check stops there.
TEST_F(VerificateursVieScolaire, CreationRefuseeUneLigne) {
  const Cardinal A = Absence(984);
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Texte = Corriger();
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Ligne = u"Suivi Absence manquant : création du suivi impossible (Table TXiAbsenceEleve ArticleNumero " +
                       IntToStr(A) + u")";
  const size_t Premiere = Texte.find(Ligne);
  ASSERT_NE(Premiere, String::npos) << StringVersUtf8(Texte);
  EXPECT_EQ(Texte.find(Ligne, Premiere + 1), String::npos);
  EXPECT_EQ(SuivisSansEnvoi(A, GAR_Absence), 0u);
}

// A resource absence ending where it starts passes, one ending a place earlier is deleted; a
// reason whose class status is Personnel gives it to groups and class parts.
TEST_F(VerificateursVieScolaire, AbsencesDeRessourcesEtLeursMotifs) {
  TXiMotifAbsenceRessource& Motifs = *FBase->Table<TXiMotifAbsenceRessource>();
  TypeMotifAbsenceRessource M;
  Motifs.InitialiserContenu(M);
  M.Ident = 985;
  M.Libelle = u"Stage";
  M.StatutMotif[Classe] = Personnel;
  M.StatutMotif[Groupe] = SMAucun;
  M.StatutMotif[PartieDivision] = SMAucun;
  const Cardinal Motif = Motifs.CreerArticleSansControle(M);
  TXiSalle& Salles = *FBase->Table<TXiSalle>();
  TypeSalle LaSalle;
  Salles.InitialiserContenu(LaSalle);
  LaSalle.Ident = 990;
  LaSalle.Nom = u"S12";
  const Cardinal NumeroSalle = Salles.CreerArticleSansControle(LaSalle);
  TXiAbsenceRessource& T = *FBase->Table<TXiAbsenceRessource>();
  const auto AbsenceProf = [&](Cardinal AIdent, Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceRessource A;
    T.InitialiserContenu(A);
    A.Ident = AIdent;
    A.NumeroMotif = Motif;
    A.GenreRessource = Salle;
    A.NumeroRessource = NumeroSalle;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    return T.CreerArticleSansControle(A);
  };
  const Cardinal Egale = AbsenceProf(986, 20, 20), Inversee = AbsenceProf(987, 30, 29);
  const String Texte = Corriger();
  EXPECT_NE(Texte.find(u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro " +
                       IntToStr(Motif) + u"\r\nModification article effectuée"),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_EQ(Motifs.Lire(Motif).StatutMotif[Groupe], Personnel);
  EXPECT_EQ(Motifs.Lire(Motif).StatutMotif[PartieDivision], Personnel);
  EXPECT_TRUE(T.ArticleExiste(Egale));
  EXPECT_FALSE(T.ArticleExiste(Inversee));
  EXPECT_NE(Texte.find(u"Place début > place fin pour absence (Table TXiAbsenceRessource ArticleNumero " +
                       IntToStr(Inversee) + u")\r\nSuppression article effectuée"),
            String::npos)
      << StringVersUtf8(Texte);
}

// A punishment without programming gets one built from the default programming.
TEST_F(VerificateursVieScolaire, PunitionSansProgrammation) {
  TXiNaturePunition& Natures = *FBase->Table<TXiNaturePunition>();
  TypeNaturePunition Nature;
  Natures.InitialiserContenu(Nature);
  Nature.Ident = 988;
  Nature.Libelle = u"Retenue essai";
  const Cardinal N = Natures.CreerArticleSansControle(Nature);
  TXiPunition& Punitions = *FBase->Table<TXiPunition>();
  TypePunition P;
  Punitions.InitialiserContenu(P);
  P.Ident = 989;
  P.NumeroEleve = FEleve;
  P.NumeroNaturePunition = N;
  const Cardinal Punition = Punitions.CreerArticleSansControle(P);
  const String Texte = Corriger();
  EXPECT_NE(Texte.find(u"Vérification Punition : programmationPunition manquante numéro " + IntToStr(Punition)),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_EQ(FBase->Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(Punition).size(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// The meetings' place checks, each case a meeting of its own, with or without its session: the
// fault, then the record as the correction leaves it.
TEST_F(VerificateursVieScolaire, PlacesDesRencontres) {
  TXiRencontre& Rencontres = *FBase->Table<TXiRencontre>();
  TypeSessionRencontre Session;
  FBase->Table<TXiSessionRencontre>()->InitialiserContenu(Session);
  Session.Ident = 991;
  const Cardinal AvecSession = FBase->Table<TXiSessionRencontre>()->CreerArticleSansControle(Session);
  struct TCas {
    TypeEtatCours Etat;
    Cardinal Place, Duree;
    bool Session;
    const char16_t* Faute;  // nil: none
    TypeEtatCours EtatApres;
    Cardinal PlaceApres;
  };
  const TCas Cas[] = {
      {Pose, 1430, 10, true, nullptr, Pose, 1430},
      {Pose, 1430, 11, true, u"Place incorrecte pour la rencontre placée numéro ", APoser, 1440},
      {Impose, 510, 30, true, nullptr, Impose, 510},
      {Pose, 510, 31, true, u"Place incorrecte pour la rencontre placée numéro ", APoser, 1440},
      {Pose, 510, 31, false, nullptr, Pose, 510},
      {EnEchec, 600, 5, true, u"Place incorrecte pour la rencontre non placée numéro ", EnEchec, 1440},
      {APoser, 1440, 5, true, nullptr, APoser, 1440},
  };
  TVerificateurPlaceDeRencontreSiPlace SiPlace;
  TVerificateurPlaceDeRencontreSiNonPlace SiNonPlace;
  SiPlace.Init(FBase, &Rencontres);
  SiNonPlace.Init(FBase, &Rencontres);
  Cardinal Ident = 992;
  for (const TCas& C : Cas) {
    TypeRencontre R;
    Rencontres.InitialiserContenu(R);
    R.Ident = Ident++;
    R.Etat = C.Etat;
    R.Place = C.Place;
    R.Duree = C.Duree;
    R.NumeroSessionRencontre = C.Session ? AvecSession : 9999;
    const Cardinal N = Rencontres.CreerArticleSansControle(R);
    SCOPED_TRACE(N);
    TRef<TOptionsVerificationArticle> O = Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage});
    TRef<IErreur> E1, E2;
    SiPlace.Tester(N, *O, E1);
    SiNonPlace.Tester(N, *O, E2);
    ASSERT_FALSE(E1 && E2);
    const TRef<IErreur> E = E1 ? E1 : E2;
    EXPECT_EQ(E ? E->GetMessage() : String(), C.Faute ? C.Faute + IntToStr(N) : String());
    TypeRencontre Apres = Rencontres.Lire(N);
    if (E1) SiPlace.CorrigerArticle(&Apres);
    if (E2) SiNonPlace.CorrigerArticle(&Apres);
    EXPECT_EQ(Apres.Etat, C.EtatApres);
    EXPECT_EQ(Apres.Place, C.PlaceApres);
  }
}

// An availability whose stored kind of element is 5 is deleted.
TEST_F(VerificateursVieScolaire, DisponibiliteDUnGenreInconnu) {
  TXiDisponibiliteRencontre& T = *FBase->Table<TXiDisponibiliteRencontre>();
  TypeDisponibiliteRencontre D;
  T.InitialiserContenu(D);
  D.Ident = 999;
  const Cardinal N = T.CreerArticleSansControle(D);
  auto* Contenu = const_cast<void*>(T.ContenuArticle(T.GetArticle(N, gaNil)));
  *static_cast<Byte*>(T.GetInfosChamps()->GetInfoChamp(u"GenreElement")->Valeur(Contenu)) = 5;
  TVerificateurGenreElementDeDisponibiliteRencontre V;
  V.Init(FBase, &T);
  TRef<TOptionsVerificationArticle> O = Creer<TOptionsVerificationArticle>(true, TypeOptionsVerification{OV_AvecMessage});
  TRef<IErreur> E;
  V.Tester(N, *O, E);
  ASSERT_TRUE(E);
  EXPECT_EQ(E->GetMessage(), u"GenreElement incorrect pour la DisponibilitéRencontre numéro " + IntToStr(N));
  Corriger();
  EXPECT_FALSE(T.ArticleExiste(N));
}

}  // namespace
}  // namespace test
}  // namespace qv
