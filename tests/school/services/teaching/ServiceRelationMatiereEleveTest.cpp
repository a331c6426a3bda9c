// The students' subject links: placing an option among the others (all or nothing, never past
// order 12), replacing one, one subject given to many students; and the meta-subject links.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <map>

#include "school/services/teaching/ServiceRelationMatiereEleve.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {
namespace test {
namespace {

// Checks how a student's subject links are placed, replaced and removed, mostly by comparing the
// whole set of options before and after a call. Lien and Remplir build the starting options
// through the service, and Options reads them back by order for one year. Cases that must fail
// take a snapshot first and expect the same set afterwards. The last test turns to the links with
// meta-subjects, which have a service and a table of their own.
class ServiceRelationMatiereEleve : public ServicesEleves {
 protected:
  TRef<IServiceRelationMatiereEleve> Service() { return GetServiceRelationMatiereEleve(Liste()); }
  TXiRelationMatiereEleve& Liens() { return *FBase->Table<TXiRelationMatiereEleve>(); }
  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = ALibelle;
    return FBase->Table<TXiMatiere>()->Creer(M);
  }
  // Creates the link with the modality Sans, so that a link rewritten by a later call shows by its
  // different modality.
  Cardinal Lien(Cardinal AEleve, Cardinal AMatiere, Cardinal AOrdre, TypeGenreAnnee AAnnee = IA_EnCours) {
    Cardinal N = 0;
    Service()->Creer(AMatiere, AEleve, AOrdre, AAnnee, Sans, N);
    return N;
  }
  // The student's options of that year: order -> (subject, modality).
  std::map<Cardinal, std::pair<Cardinal, TypeModaliteDElection>> Options(Cardinal AEleve, TypeGenreAnnee AAnnee = IA_EnCours) {
    std::map<Cardinal, std::pair<Cardinal, TypeModaliteDElection>> R;
    for (const Cardinal N : Liens().GetListeRelationsDEleveDepuisOrdre(AEleve, AAnnee, 0)) {
      const TypeRelationMatiereEleve L = Liens().Lire(N);
      // Keyed by order, so two links at the same order would show as one, the last read. Tests
      // that must notice an extra link also compare the number of rows.
      R[L.Ordre] = {L.NumeroMatiere, L.ModaliteDElection};
    }
    return R;
  }
  // Options at orders AOrdres, each of a subject of its own.
  void Remplir(Cardinal AEleve, std::initializer_list<Cardinal> AOrdres) {
    // The label joins student and order, for instance "Option 3-5" for student 3 at order 5, so no
    // two options filled in this way share a label.
    for (const Cardinal O : AOrdres) Lien(AEleve, Matiere(u"Option " + IntToStr(AEleve) + u"-" + IntToStr(O)), O);
  }
};

TEST_F(ServiceRelationMatiereEleve, VTDecaleLesOptionsSuivantesAvecLaModaliteDeLAppel) {
  const Cardinal E = Eleve(u"Dupont");
  const Cardinal A = Matiere(u"A"), B = Matiere(u"B"), C = Matiere(u"C"), Nouvelle = Matiere(u"N");
  Lien(E, A, 1);
  Lien(E, B, 2);
  Lien(E, C, 3);
  Cardinal Cree = 0;
  // Placed at 2, the new subject pushes B from 2 to 3 and C from 3 to 4. A, before that order, is
  // untouched and keeps Sans, while the shifted ones take the modality of the call.
  Service()->AjouterMatiereALEleveVT(Nouvelle, E, 2, IA_EnCours, false, Facultative, Cree);
  const auto O = Options(E);
  const decltype(O) Attendu = {{1, {A, Sans}}, {2, {Nouvelle, Facultative}}, {3, {B, Facultative}}, {4, {C, Facultative}}};
  EXPECT_EQ(O, Attendu);
  ASSERT_NE(Cree, 0u);
  // The number handed back is that of the link at the end of the shift, which holds C. It is not
  // the link of the subject just added, so a caller must not take it for that one.
  EXPECT_EQ(Liens().Lire(Cree).NumeroMatiere, C);
  EXPECT_EQ(Liens().Lire(Cree).Ordre, 4u);

  // A subject he has is neither moved nor doubled, by either adding operation.
  for (const bool KRT : {false, true}) {
    // Preset to a non-zero value, so that the 0 expected below must have been written by the call.
    Cree = 1;
    if (KRT)
      Service()->AjouterMatiereALEleveKRT(B, E, 1, IA_EnCours, Obligatoire, Cree);
    else
      Service()->AjouterMatiereALEleveVT(B, E, 1, IA_EnCours, false, Obligatoire, Cree);
    EXPECT_EQ(Cree, 0u);
    EXPECT_EQ(Options(E), Attendu);
  }
}

// Nothing may be lost past order 12 and nothing half done: the call raises and changes nothing.
TEST_F(ServiceRelationMatiereEleve, VTToutOuRien) {
  struct TCas {
    const char* Nom;
    // The list does not own its values; the array behind it lasts as long as Cas, in which it is
    // initialised.
    std::initializer_list<Cardinal> Ordres;
    Cardinal Ordre;
    bool ReInit;
  };
  // Three ways to pass 12: shifting a full row would send the twelfth option to 13; 13 is asked
  // for directly; and 13 is asked for with a reset, where the old options must not be wiped before
  // the refusal.
  const TCas Cas[] = {
      {"options jusqu'à 12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2, false},
      {"ordre 13 libre", {1}, 13, false},
      {"ordre 13 après réinitialisation", {1, 2}, 13, true},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A new student for each case keeps the options of one out of the next.
    const Cardinal E = Eleve(Utf8VersString(C.Nom));
    Remplir(E, C.Ordres);
    const Cardinal Precedente = Lien(E, Matiere(u"Précédente " + IntToStr(E)), 1, IA_Precedente);
    const auto Avant = Options(E);
    // Counts the links of every student and year, which catches a stray row that the current
    // year's options would not show.
    const Cardinal Nombre = Liens().NombreArticles();
    Cardinal Cree = 7;
    // The new subject is created inside the call, but in the subjects' table, so it does not
    // disturb the count of links.
    EXPECT_EQ(Message([&] { Service()->AjouterMatiereALEleveVT(Matiere(u"Nouvelle " + IntToStr(E)), E, C.Ordre, IA_EnCours,
                                                              C.ReInit, Normale, Cree); }),
              u"Modification impossible");
    EXPECT_EQ(Options(E), Avant);
    EXPECT_EQ(Liens().NombreArticles(), Nombre);
    EXPECT_TRUE(Liens().ArticleExiste(Precedente));
  }
}

TEST_F(ServiceRelationMatiereEleve, VTUneEtapeRefuseeAnnuleToutLAppel) {
  // The built-in empty subject cannot be given to a student; a link holding it (read from an old
  // base) refuses to pass it on to the next order.
  auto& Matieres = *FBase->Table<TXiMatiere>();
  const Cardinal Vide = Matiere(u"");
  // The number must be set before the forbidden values are declared, so that the empty subject is
  // among them.
  Matieres.SetNumeroMatiereVide(Vide);
  FBase->DeclarerValeursInterditesDesTables();
  const Cardinal E = Eleve(u"Martin");
  Cardinal Refuse = 0;
  EXPECT_ANY_THROW(Service()->Creer(Vide, E, 1, IA_EnCours, Sans, Refuse));
  TypeRelationMatiereEleve Ancien{};
  Ancien.Ident = 900;
  Ancien.NumeroEleve = E;
  Ancien.NumeroMatiere = Vide;
  Ancien.Ordre = 1;
  // Written straight to the table because the service refuses such a link, as the call above has
  // just shown.
  Liens().CreerArticleSansControle(Ancien);
  const Cardinal Y = Matiere(u"Y");
  Lien(E, Y, 2);
  const auto Avant = Options(E);
  Cardinal Cree = 0;
  // Inserting at 1 would pass the empty subject on to order 2, which is refused. Y, at 2, must
  // then be found where it was, with its modality unchanged.
  EXPECT_ANY_THROW(Service()->AjouterMatiereALEleveVT(Matiere(u"N"), E, 1, IA_EnCours, false, Sans, Cree));
  EXPECT_EQ(Options(E), Avant);
}

TEST_F(ServiceRelationMatiereEleve, VTReinitialiseLesOptionsDeLAnneeDonneeSeulement) {
  const Cardinal E = Eleve(u"Durand");
  Remplir(E, {1, 2, 5});
  const Cardinal Precedente = Matiere(u"Latin");
  Lien(E, Precedente, 1, IA_Precedente);
  const Cardinal Nouvelle = Matiere(u"Grec");
  Cardinal Cree = 0;
  Service()->AjouterMatiereALEleveVT(Nouvelle, E, 3, IA_EnCours, true, Extra, Cree);
  // The options at 1, 2 and 5 are gone, and the new one sits at the order asked for, 3, not moved
  // up to the first free place.
  EXPECT_EQ(Options(E), (std::map<Cardinal, std::pair<Cardinal, TypeModaliteDElection>>{{3, {Nouvelle, Extra}}}));
  EXPECT_EQ(Options(E, IA_Precedente), (std::map<Cardinal, std::pair<Cardinal, TypeModaliteDElection>>{{1, {Precedente, Sans}}}));
}

TEST_F(ServiceRelationMatiereEleve, KRTRemplaceLaPremiereOptionAPartirDeLOrdre) {
  const Cardinal E = Eleve(u"Petit");
  const Cardinal A = Matiere(u"A"), B = Matiere(u"B"), Nouvelle = Matiere(u"N");
  Lien(E, A, 1);
  const Cardinal Cinquieme = Lien(E, B, 5);
  Cardinal Cree = 9;
  // The orders held are 1 and 5, so the first at or after 3 is 5. That link is rewritten in place:
  // it keeps its number and order 5, not 3, and Cree comes back as 0 because nothing was created.
  Service()->AjouterMatiereALEleveKRT(Nouvelle, E, 3, IA_EnCours, Obligatoire, Cree);
  EXPECT_EQ(Cree, 0u);
  EXPECT_EQ(Liens().Lire(Cinquieme).NumeroMatiere, Nouvelle);
  EXPECT_EQ(Liens().Lire(Cinquieme).Ordre, 5u);
  EXPECT_EQ(Liens().Lire(Cinquieme).ModaliteDElection, Obligatoire);
  // Nothing at or after the order: created there, or refused above 12.
  Service()->AjouterMatiereALEleveKRT(B, E, 8, IA_EnCours, Sans, Cree);
  // B can be given again because the previous replacement took it from the student. Nothing lies
  // at or after 8, so the link is created at exactly that order.
  EXPECT_EQ(Liens().Lire(Cree).Ordre, 8u);
  EXPECT_EQ(Message([&] { Service()->AjouterMatiereALEleveKRT(Matiere(u"Z"), E, 13, IA_EnCours, Sans, Cree); }),
            u"Modification impossible");
  // Orders 1, 5 and 8; the refused call at 13 added nothing.
  EXPECT_EQ(Options(E).size(), 3u);
}

TEST_F(ServiceRelationMatiereEleve, CreerDepuisTableauElevesNommeLElevesEnEchec) {
  const Cardinal Latin = Matiere(u"Latin");
  const Cardinal A = Eleve(u"Aa"), B = Eleve(u"Bb"), C = Eleve(u"Cc");
  // Bb already has Latin, at another order. That is enough for his creation at order 2 to fail
  // while the two others go through.
  Lien(B, Latin, 4);
  TCardinalDynArray Crees;
  const TRef<IResultat> R =
      Service()->CreerDepuisTableauEleves(Latin, {A, B, C}, 2, IA_EnCours, Normale, Crees, OOT_ContinuerSiErreur);
  // Failures leave no gap or zero in the list, so its positions do not match those of the students
  // passed in: Cc, third there, is second here.
  ASSERT_EQ(Crees.size(), 2u);
  EXPECT_EQ(Liens().Lire(Crees[0]).NumeroEleve, A);
  EXPECT_EQ(Liens().Lire(Crees[1]).NumeroEleve, C);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(R->GetMessage(), u"Erreur à l'affectation des options des élèves");
  TCardinalDynArray EnErreur;
  Partiel->GetNumerosEnErreur(EnErreur);
  // The errors are given as student numbers, since no link exists that could name a failed
  // creation.
  EXPECT_EQ(EnErreur, TCardinalDynArray{B});
  // A missing subject is refused before any student.
  EXPECT_THROW(Service()->CreerDepuisTableauEleves(0, {A}, 3, IA_EnCours, Normale, Crees, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
}

TEST_F(ServiceRelationMatiereEleve, SettersEtSuppressions) {
  const Cardinal E = Eleve(u"Roux");
  const Cardinal A = Matiere(u"A"), B = Matiere(u"B");
  const Cardinal L = Lien(E, A, 1);
  // Here 0 does not mean "no subject": it is looked up and refused as missing.
  EXPECT_THROW(Service()->ModifierMatiere(L, 0, Sans), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierOrdre(L + 100, 2), EExceptionArticleInexistant);
  Service()->ModifierOrdre(L, 6);
  Service()->ModifierGenreAnnee(L, IA_Precedente);
  // The same link is found under its new year and order, so both changes were made in place.
  EXPECT_EQ(Liens().GetNumeroRelationDOrdre(IA_Precedente, E, 6), L);
  // The array forms count no success.
  const TRef<IResultat> R = Service()->ModifierMatiereTableau({L}, B, Normale, OOT_ContinuerSiErreurRetourSucces);
  // A count of 0 does not mean failure here: the next line shows that the subject did change.
  // Callers cannot use this number to tell whether anything was done.
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 0);
  EXPECT_EQ(Liens().GetNumeroRelation(IA_Precedente, E, B), L);
  Service()->SupprimerTableau({L}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Liens().NombreArticles(), 0u);
}

TEST_F(ServiceRelationMatiereEleve, LiensMetaMatiere) {
  const TRef<IServiceRelationMetaMatiereEleve> S = GetServiceRelationMetaMatiereEleve(Liste());
  // This local table hides the fixture's Liens(), which reads the other kind of link.
  auto& Liens = *FBase->Table<TXiRelationMetaMatiereEleve>();
  TypeMetaMatiere M;
  FBase->Table<TXiMetaMatiere>()->InitialiserContenu(M);
  M.Libelle = u"LV2";
  const Cardinal Meta = FBase->Table<TXiMetaMatiere>()->Creer(M);
  const Cardinal Allemand = Matiere(u"Allemand");
  const Cardinal A = Eleve(u"Aa"), B = Eleve(u"Bb");
  Cardinal N = 0;
  // Each of the three calls has a single bad number, in turn the meta-subject, the student and the
  // subject.
  EXPECT_THROW(S->Creer(0, A, Allemand, N), EExceptionArticleInexistant);
  EXPECT_THROW(S->Creer(Meta, 0, Allemand, N), EExceptionArticleInexistant);
  EXPECT_THROW(S->Creer(Meta, A, Allemand + 100, N), EExceptionArticleInexistant);
  // A subject of 0 is accepted at creation and means none yet, whereas an unknown non-zero number
  // was refused just above.
  S->Creer(Meta, A, 0, N);
  S->ModifierMatiere(N, Allemand);
  EXPECT_EQ(Liens.Lire(N).NumeroMatiere, Allemand);
  // A second identical link is refused and named by its student; the other student's is made.
  const TRef<IResultat> R = S->CreerTableauPourTableauEleve({A, B}, Meta, Allemand, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  EXPECT_EQ(Partiel->NbSucces(), 1);
  TCardinalDynArray EnErreur;
  Partiel->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{A});
  // Two links are left to delete: the first student's, made singly, and the second's, made by the
  // array call.
  EXPECT_EQ(Supports<IResultatOperationTableau>(S->SupprimerTableau(Liens.ListeNumeros(), OOT_ContinuerSiErreurRetourSucces))
                ->NbSucces(),
            2);
}

}  // namespace
}  // namespace test
}  // namespace qv
