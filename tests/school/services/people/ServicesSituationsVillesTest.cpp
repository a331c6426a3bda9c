// The family situations', towns' and staged guardians' services: a deletion re-points every user
// to none and keeps it; a town needs a name to be created, not to be renamed; the staged
// guardians' lookup ignoring case and accents; the count of a town's uses.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceSituation.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace test {
namespace {

// The tests create their records through a service or straight in a table, run one operation of a
// service, then read the tables again to see what changed and what stayed. Most deletions have a
// second record of the same kind as a control, bound to another town or situation, which must keep
// its number. Number 0 stands for none throughout, so a user of a deleted record is expected to
// read 0 there, and deleting 0 itself raises.
class ServicesSituationsVilles : public ServicesEleves {
 protected:
  TRef<IServiceResponsableGEP> ResponsablesGEP() { return GetServiceResponsableGEP(Liste()); }
  TRef<IServiceVille> Villes() { return GetServiceVille(Liste()); }
  // A staged guardian of those names and first address line.
  Cardinal ResponsableGEP(const String& ANom, const String& APrenoms, const String& AAdresse1 = u"") {
    TypeResponsableGEP R;
    // The record gets its default contents before the three texts are set. They are not all zero:
    // a guardian created here reads back with IdPrv 0xFFFFFFFF.
    Table<TXiResponsableGEP>().InitialiserContenu(R);
    R.Nom = ANom;
    R.Prenoms = APrenoms;
    R.Adresse1 = AAdresse1;
    Cardinal N = 0;
    ResponsablesGEP()->CreerSurModele(R, N);
    return N;
  }
  // A staged student, changed by AChanger.
  template <class TChanger>
  Cardinal EleveGEP(TChanger&& AChanger) {
    return Article<TXiEleveGEP>(AChanger);
  }
  // The link goes to its table without passing by a service, so the refusal of a second identical
  // link, checked further down, does not depend on one.
  Cardinal Lien(Cardinal AEleveGEP, Cardinal AResponsableGEP) {
    return Article<TXiRelationEleveGEPResponsableGEP>([&](TypeRelationEleveGEPResponsableGEP& L) {
      L.NumeroEleveGEP = AEleveGEP;
      L.NumeroResponsableGEP = AResponsableGEP;
    });
  }
  Cardinal Ville(const String& ALibelle) {
    Cardinal N = 0;
    Villes()->Creer(ALibelle, 0, N);
    return N;
  }
};

TEST_F(ServicesSituationsVilles, UneSituationQuitteResponsablesEtResponsableGEPEtPerdSesLiensDeProfession) {
  Cardinal S = 0, Autre = 0, Profession = 0, Paire = 0, R1 = 0, R2 = 0;
  // S is the situation to delete; Autre is the control, which must stay on the guardian who bears
  // it.
  GetServiceSituation(Liste())->Creer(u"Marié", u"M", S);
  GetServiceSituation(Liste())->Creer(u"Veuf", u"V", Autre);
  EXPECT_EQ(Table<TXiSituation>().Lire(S).LibelleCourt, u"M");
  EXPECT_EQ(Table<TXiSituation>().Lire(S).CodeSconet, u"");
  Profession = Article<TXiProfession>([](TypeProfession& P) { P.LibelleLong = u"Boulanger"; });
  GetServiceRelationProfessionSituation(Liste())->Creer(S, Profession, Paire);
  GetServiceResponsable(Liste())->Creer(u"Durand", u"Paul", u"", 0, R1);
  GetServiceResponsable(Liste())->Creer(u"Durand", u"Lise", u"", 0, R2);
  // Two guardians share S, so the deletion has to reach every one of them and not just the first
  // found.
  for (const Cardinal R : {R1, R2})
    ModifierArticleExistant(&Table<TXiResponsable>(), R, [&](TypeResponsable& X) { X.NumeroSituation = S; });
  const Cardinal G = ResponsableGEP(u"Durand", u"Paul"), GAutre = ResponsableGEP(u"Martin", u"Luc");
  ResponsablesGEP()->ModifierSituation(G, S);
  ResponsablesGEP()->ModifierSituation(GAutre, Autre);

  GetServiceSituation(Liste())->Supprimer(S);
  EXPECT_FALSE(Table<TXiSituation>().ArticleExiste(S));
  // The pair only joins S to the profession, so it goes with S, whereas the profession is a record
  // of its own and stays.
  EXPECT_FALSE(Table<TXiRelationProfessionSituation>().ArticleExiste(Paire));
  EXPECT_TRUE(Table<TXiProfession>().ArticleExiste(Profession));
  for (const Cardinal R : {R1, R2}) EXPECT_EQ(Table<TXiResponsable>().Lire(R).NumeroSituation, 0u);
  EXPECT_EQ(Table<TXiResponsableGEP>().Lire(G).NumeroSituation, 0u);
  EXPECT_EQ(Table<TXiResponsableGEP>().Lire(GAutre).NumeroSituation, Autre);
  // S no longer exists, so a second deletion raises, and 0 raises in the same way instead of being
  // ignored.
  EXPECT_THROW(GetServiceSituation(Liste())->Supprimer(S), EExceptionArticleInexistant);
  EXPECT_THROW(GetServiceSituation(Liste())->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServicesSituationsVilles, UneVilleSansNomEstRefuseeALaCreationPasAuRenommage) {
  // Counted before the two refusals, to show that neither leaves a town behind.
  const Integer Avant = Table<TXiVille>().NombreArticles();
  Cardinal N = 0;
  EXPECT_EQ(Message([&] { Villes()->Creer(u"", 0, N); }), u"Modification impossible");
  // A model left without a name meets the same refusal, with the same text, as an empty name given
  // directly.
  TypeVille Modele{};
  EXPECT_EQ(Message([&] { Villes()->CreerSurModele(Modele, N); }), u"Modification impossible");
  EXPECT_EQ(Table<TXiVille>().NombreArticles(), Avant);

  const Cardinal V = Ville(u"Privas");
  EXPECT_EQ(Table<TXiVille>().Lire(V).CodeCommuneInsee, u"");
  // Set before the renaming so that the next checks can see that an empty name replaces the name
  // alone: the code 07186 is still there.
  Villes()->ModifierCodeCommuneInsee(V, u"07186");
  Villes()->ModifierLibelle(V, u"");
  EXPECT_EQ(Table<TXiVille>().Lire(V).Libelle, u"");
  EXPECT_EQ(Table<TXiVille>().Lire(V).CodeCommuneInsee, u"07186");
  // V + 100 bears no town here, so the renaming raises instead of creating one.
  EXPECT_THROW(Villes()->ModifierLibelle(V + 100, u"Aubenas"), EExceptionArticleInexistant);
}

TEST_F(ServicesSituationsVilles, UneVilleSupprimeeLaisseSesUtilisateursSansVille) {
  PreparerProfesseursServis();
  const Cardinal V = Ville(u"Privas"), Autre = Ville(u"Aubenas");
  TypeCoordonnees C;
  // Default contents first, then the town alone, as nothing else in the address matters to this
  // test.
  Adresses().InitialiserContenu(C);
  C.NumeroVille = V;
  Cardinal Adresse_ = 0;
  ServiceDesAdresses()->CreerSurModele(C, Adresse_);
  // In-memory addresses have their own table, filled directly here; the deletion has to clear the
  // town there as well as in the ordinary addresses.
  const Cardinal Memoire = Article<TXiCoordonneesMemoire>([&](TypeCoordonnees& M) { M.NumeroVille = V; });
  // One student is born in the town to delete and the other in Autre, so clearing every birth town
  // without looking at its number would fail the test.
  const Cardinal E = Eleve(u"Un"), EAutre = Eleve(u"Deux");
  ServiceDesEleves()->ModifierVilleNaissance(E, V);
  ServiceDesEleves()->ModifierVilleNaissance(EAutre, Autre);
  // The name is set only to be read again after the deletion: the staged student must lose his
  // birth town and keep the rest.
  const Cardinal G = EleveGEP([&](TypeEleveGEP& X) {
    X.Nom = u"UN";
    X.InfoNaissance.NumeroVilleNaissance = V;
  });
  const Cardinal P = ProfesseurServi(u"Rossi");
  GetServiceProfesseur(Liste())->ModifierVilleNaissance(P, V);

  // Five users of V are expected at 0 afterwards: an address, an in-memory address, a student, a
  // staged student and a teacher.
  Villes()->Supprimer(V);
  EXPECT_FALSE(Table<TXiVille>().ArticleExiste(V));
  EXPECT_EQ(Adresses().Lire(Adresse_).NumeroVille, 0u);
  EXPECT_EQ(Table<TXiCoordonneesMemoire>().Lire(Memoire).NumeroVille, 0u);
  EXPECT_EQ(LireEleve(E).InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(LireEleve(EAutre).InfoNaissance.NumeroVilleNaissance, Autre);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(G).InfoNaissance.NumeroVilleNaissance, 0u);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(G).Nom, u"UN");
  EXPECT_EQ(Table<TXiProfesseur>().Lire(P).NumeroVilleNaissance, 0u);
  EXPECT_THROW(Villes()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServicesSituationsVilles, LeCompteDesUtilisationsDUneVille) {
  const Cardinal V = Ville(u"Privas");
  const TRef<IServiceIntegriteVille> Integrite = GetServiceIntegriteVille(Liste());
  std::array<Cardinal, 9> Nb;
  // Filled with 7 so that a counter the service leaves unwritten shows up: it would still hold 7
  // and differ from the expected 0.
  Nb.fill(7);
  // The service takes nine separate counters; this passes the cells of Nb in order, so that a
  // whole count can be compared with one array.
  const auto Compter = [&] {
    return Integrite->CompterUtilisationsVille(V, Nb[0], Nb[1], Nb[2], Nb[3], Nb[4], Nb[5], Nb[6], Nb[7], Nb[8]);
  };
  EXPECT_TRUE(Compter());
  // The parentheses around the expected array are needed: without them the macro would take the
  // comma between the template arguments as a separator of its own arguments.
  EXPECT_EQ(Nb, (std::array<Cardinal, 9>{}));

  // Born there (a student and a staged one), an in-memory address and a student's address there.
  const Cardinal E = Eleve(u"Un");
  // The same student counts twice, once for his birth and once for his address, as these are two
  // uses of the town.
  ServiceDesEleves()->ModifierVilleNaissance(E, V);
  ServiceDesEleves()->ModifierVille(E, V);
  EleveGEP([&](TypeEleveGEP& X) { X.InfoNaissance.NumeroVilleNaissance = V; });
  Article<TXiCoordonneesMemoire>([&](TypeCoordonnees& M) { M.NumeroVille = V; });
  EXPECT_TRUE(Compter());
  // Four uses were made, one of each sort, and each of the first four counters holds 1; the last
  // five are written as 0. Counting deletes nothing, so the town still exists.
  EXPECT_EQ(Nb, (std::array<Cardinal, 9>{1, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Table<TXiVille>().ArticleExiste(V));
}

TEST_F(ServicesSituationsVilles, UnResponsableGEPSupprimeGardeSesLiensSansResponsable) {
  const Cardinal E = EleveGEP([](TypeEleveGEP& X) { X.Nom = u"UN"; });
  const Cardinal Pere = ResponsableGEP(u"Durand", u"Paul"), Mere = ResponsableGEP(u"Durand", u"Lise");
  // Both links belong to one student on purpose: once both guardians are deleted, the student E
  // has two links with guardian 0. That repeated pair must be accepted, although a repeated pair
  // with a real guardian is refused.
  const Cardinal L1 = Lien(E, Pere), L2 = Lien(E, Mere);
  ResponsablesGEP()->Supprimer(Pere);
  ResponsablesGEP()->Supprimer(Mere);  // both links of the student now without guardian
  EXPECT_FALSE(Table<TXiResponsableGEP>().ArticleExiste(Pere));
  for (const Cardinal L : {L1, L2}) {
    ASSERT_TRUE(Table<TXiRelationEleveGEPResponsableGEP>().ArticleExiste(L));
    EXPECT_EQ(Table<TXiRelationEleveGEPResponsableGEP>().Lire(L).NumeroResponsableGEP, 0u);
    EXPECT_EQ(Table<TXiRelationEleveGEPResponsableGEP>().Lire(L).NumeroEleveGEP, E);
  }
  // A student keeps one link per guardian.
  const Cardinal Autre = ResponsableGEP(u"Martin", u"Luc");
  Lien(E, Autre);
  // The pair of E and Autre already exists, so the second one raises; the two links at 0 left
  // above did not.
  EXPECT_ANY_THROW(Lien(E, Autre));
  EXPECT_THROW(ResponsablesGEP()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServicesSituationsVilles, SupprimerTousSurUneTableVideEtPleine) {
  // Nothing to delete and no error: this mode answers a null result, so a caller must test it
  // before use. The mode ending in RetourSucces answers a result even then, with 0 successes.
  EXPECT_EQ(ResponsablesGEP()->SupprimerTous(OOT_ContinuerSiErreur), nullptr);
  const TRef<IResultat> Vide = ResponsablesGEP()->SupprimerTous(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(Vide, nullptr);
  EXPECT_FALSE(Vide->EstErreur());
  EXPECT_EQ(Supports<IResultatOperationTableau>(Vide)->NbSucces(), 0);

  ResponsableGEP(u"A", u"B");
  ResponsableGEP(u"C", u"D");
  // The same mode on two records answers 2 successes, one for each guardian deleted.
  const TRef<IResultat> Deux = ResponsablesGEP()->SupprimerTous(OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(Deux)->NbSucces(), 2);
  EXPECT_EQ(Table<TXiResponsableGEP>().NombreArticles(), 0);
}

TEST_F(ServicesSituationsVilles, LesChampsDUnResponsableGEPEtLeursVerifications) {
  const Cardinal R = ResponsableGEP(u"Durand", u"Paul");
  // The helper never sets IdPrv: this is the value the default contents give it, not 0.
  EXPECT_EQ(Table<TXiResponsableGEP>().Lire(R).IdPrv, 0xFFFFFFFFu);
  ResponsablesGEP()->ModifierVille(R, u"Privas");
  ResponsablesGEP()->ModifierIdPrv(R, 12);
  ResponsablesGEP()->ModifierAvecSMS(R, true);
  // This copy is used twice: for the three checks that follow, and at the end as the base of the
  // whole record written back.
  const TypeResponsableGEP Lu = Table<TXiResponsableGEP>().Lire(R);
  EXPECT_EQ(Lu.Ville, u"Privas");
  EXPECT_EQ(Lu.IdPrv, 12u);
  EXPECT_TRUE(Lu.AvecSMS);
  // The country, profession, situation and civility must exist (0 is none); nothing changes.
  EXPECT_THROW(ResponsablesGEP()->ModifierPays(R, 77), EExceptionArticleInexistant);
  EXPECT_THROW(ResponsablesGEP()->ModifierCivilite(R, 77), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiResponsableGEP>().Lire(R).NumeroPays, 0u);
  // No expectation is needed: 0 means no profession and must pass, and an exception here would
  // fail the test.
  ResponsablesGEP()->ModifierProfession(R, 0);
  // An array with a missing guardian: the others changed under OOT_ContinuerSiErreur.
  const Cardinal Autre = ResponsableGEP(u"Martin", u"Luc");
  // 999 is no guardian, so two of the three succeed. The result is not null this time, since there
  // is a failure to report, whereas the same mode answered null on an empty table.
  const TRef<IResultat> Partiel = ResponsablesGEP()->ModifierSituationTableau({R, 999, Autre}, 0, OOT_ContinuerSiErreur);
  ASSERT_NE(Partiel, nullptr);
  EXPECT_EQ(Supports<IResultatOperationTableau>(Partiel)->NbSucces(), 2);
  // The whole record written as given.
  TypeResponsableGEP M = Lu;
  // Only the e-mail differs from the record read earlier, and it is the field read back.
  M.Email = u"paul@exemple.fr";
  ResponsablesGEP()->ModifierSurModele(R, M);
  EXPECT_EQ(Table<TXiResponsableGEP>().Lire(R).Email, u"paul@exemple.fr");
}

// The lookup ignoring case, accents and surrounding blanks examines the first staged guardian at
// or after the reduced key only.
TEST_F(ServicesSituationsVilles, LaRechercheDUnResponsableGEPSansCasseNiAccents) {
  const Cardinal R = ResponsableGEP(u"Lefèvre", u"Hélène", u"1 rue de l'Église");
  const TXiResponsableGEP& T = Table<TXiResponsableGEP>();
  // SansCasse picks the exact or the reduced comparison, and Attendu is the guardian's number, or
  // 0 when none matches.
  struct TCas {
    const char16_t *Nom, *Prenoms, *Adresse;
    bool SansCasse;
    Cardinal Attendu;
  };
  // The second and third rows differ only in SansCasse: "LEFEVRE" finds nothing in the exact
  // comparison and finds R in the reduced one. The fourth adds blanks around the name. In the
  // last, the names match but the address does not, which is enough to answer 0.
  const TCas Cas[] = {
      {u"Lefèvre", u"Hélène", u"1 rue de l'Église", false, R},
      {u"LEFEVRE", u"helene", u"1 rue de l'eglise", false, 0},
      {u"LEFEVRE", u"helene", u"1 rue de l'eglise", true, R},
      {u" lefèvre ", u"HÉLÈNE", u"1 RUE DE L'ÉGLISE", true, R},
      {u"Lefevre", u"Helene", u"2 rue Haute", true, 0},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(T.ChercherResponsableGEP(C.Nom, C.Prenoms, C.SansCasse, 0, C.Adresse), C.Attendu) << StringVersUtf8(C.Nom);
  // The first guardian at or after the reduced key is the one examined: a second one that
  // differs only in case comes first and is the answer.
  const Cardinal Majuscules = ResponsableGEP(u"LEFEVRE", u"HELENE", u"1 rue de l'Eglise");
  // R was created first, yet the later record answers, so the order of the keys decides and not
  // the order of creation.
  EXPECT_EQ(T.ChercherResponsableGEP(u"lefevre", u"helene", true, 0, u"1 rue de l'eglise"), Majuscules);
  // The exact comparison still tells the two apart and finds R, whose accents and case are those
  // given.
  EXPECT_EQ(T.ChercherResponsableGEP(u"Lefèvre", u"Hélène", false, 0, u"1 rue de l'Église"), R);
}

}  // namespace
}  // namespace test
}  // namespace qv
