// The teacher-edition merge of what a teacher grades, end to end: the served school and the
// teacher edition's base file both hold the small graded school (tests/program/AideEditionProfesseur.h),
// the teacher changes his tests, marks, appraisals, bonuses and sub-services in his edition, and
// the file is merged through the driver as the service reads it from its stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/base/Flux.h"
#include "imports/bases/dastrel/InfosFusionClient.h"
#include "imports/bases/dastrel/ServiceImportDastrel.h"
#include "imports/bases/dastrel/VltImportDastrel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "tests/program/AideEditionProfesseur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace {

using TNotes = std::vector<std::pair<Cardinal, TypeNote>>;

std::vector<std::string> MessagesNotes(IResultat* AResultat) {
  std::vector<std::string> R;
  if (!AResultat) return R;
  R.push_back(StringVersUtf8(AResultat->GetMessage()));
  for (const TRef<IResultat>& E : AResultat->GetTousLesResultats()) R.push_back(StringVersUtf8(E->GetMessage()));
  return R;
}
std::string TexteMessages(const std::vector<std::string>& AMessages) {
  std::string R;
  for (const std::string& M : AMessages) R += M + "\n";
  return R;
}

// DURAND (the owner, principal teacher of the class) and LEROY, both of a profile holding the
// teacher-edition import; the graded school in the served base.
class FusionEditionProfesseurNotes : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    test::PreparerProfesseurs(Xi());
    FProfil = ProfilProfesseur(u"Import", true);
    Droits([](TypeAutorisationProfesseur& P) { P.AutModeEnseignant.ImportDastrel = true; });
    FDurand = Profs().NumeroDeIdent(ProfesseurAvecLogin(u"DURAND", u"DURAND", u"Secret7", FProfil));
    FLeroy = Profs().NumeroDeIdent(ProfesseurAvecLogin(u"LEROY", u"LEROY", u"Secret8", FProfil));
    FEcole = Preparer([&] { return essai::CreerEcoleNotee(Xi(), FDurand, FLeroy); });
    FEdition = FDossier.Fichier("edition.vlt");
  }

  TXiProfesseur& Profs() { return *Xi().Table<TXiProfesseur>(); }
  void Droits(const std::function<void(TypeAutorisationProfesseur&)>& AChanger) {
    Preparer([&] {
      TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
      TypeAutorisationProfesseur P = Profils.Lire(FProfil);
      AChanger(P);
      Profils.Modifier(FProfil, P);
    });
  }

  // The teacher edition's file: LEROY and the graded school beside its owner DURAND, then the
  // teacher's own changes (AChanger, over the school's numbers in his base).
  void Editer(const std::function<void(TBaseXiVlt&, const essai::TEcoleNotee&, Cardinal AProprietaire)>& AChanger) {
    const TypeProfesseur Durand = Profs().Lire(FDurand);
    const String PrenomLeroy = Profs().Lire(FLeroy).Prenom;
    ASSERT_EQ(essai::CreerEditionProfesseur(FEdition, Durand.Nom, Durand.Prenom,
                                            [&](TBaseXiVlt& B, Cardinal AProprietaire) {
                                              const Cardinal Leroy = essai::CreerProfesseur(B, u"LEROY", PrenomLeroy);
                                              const essai::TEcoleNotee E = essai::CreerEcoleNotee(B, AProprietaire, Leroy);
                                              AChanger(B, E, AProprietaire);
                                            }),
              "");
  }
  // The merge of the teacher edition's file read from a stream, as the service receives it (its
  // length, then its bytes).
  TRef<IResultat> Fusionner() {
    const TBytes Octets = test::LireOctetsFichier(FEdition);
    TMemoryStream Flux;
    const LongInt Longueur = static_cast<LongInt>(Octets.size());
    Flux.WriteBuffer(&Longueur, 4);
    Flux.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
    Flux.SetPosition(0);
    TVltInfosFusionClient* Infos = nullptr;
    TRef<IResultat> R = FusionnerDansTransaction(Xi(), 0, [&](TImportDastrel& D) { D.Importer(Flux); }, FReussi, Infos);
    FInfos.reset(Infos);
    return R;
  }

  // The served tests' marks, each as (student, mark) in student order, per test in number order.
  std::vector<TNotes> NotesParDevoir(Cardinal AService) {
    std::vector<TNotes> R;
    const TXiNoteDEleve& Notes = *Xi().Table<TXiNoteDEleve>();
    for (Cardinal D : Xi().Table<TXiDevoir>()->ListeNumeros()) {
      if (Xi().Table<TXiDevoir>()->Lire(D).NumeroService != AService) continue;
      TNotes L;
      for (Cardinal N : Notes.ListeNumeros())
        if (Notes.Lire(N).NumeroDevoir == D) L.emplace_back(Notes.Lire(N).NumeroEleve, Notes.Lire(N).Note);
      std::sort(L.begin(), L.end());
      R.push_back(L);
    }
    std::sort(R.begin(), R.end());
    return R;
  }
  TNotes Notes(Cardinal ADevoir) {
    TNotes L;
    const TXiNoteDEleve& Table = *Xi().Table<TXiNoteDEleve>();
    for (Cardinal N : Table.ListeNumeros())
      if (Table.Lire(N).NumeroDevoir == ADevoir) L.emplace_back(Table.Lire(N).NumeroEleve, Table.Lire(N).Note);
    std::sort(L.begin(), L.end());
    return L;
  }
  Cardinal Appreciation(Cardinal AEleve, Cardinal AService, Cardinal APeriode, Cardinal ARang) {
    return Xi().Table<TXiAppreciation>()->GetNumeroAppreciation(AEleve, FEcole.Classe, AService, APeriode, ARang);
  }

  Cardinal FProfil = 0, FDurand = 0, FLeroy = 0;
  essai::TEcoleNotee FEcole;
  String FEdition;
  Boolean FReussi = false;
  std::unique_ptr<TVltInfosFusionClient> FInfos;
};

// Helpers over the teacher edition's base.
void ChangerNote(TBaseXiVlt& B, Cardinal ANote, Word APoints) {
  TXiNoteDEleve& T = *B.Table<TXiNoteDEleve>();
  TypeNoteDEleve N = T.Lire(ANote);
  N.Note = ComposerNote(APoints, 0);
  T.Modifier(ANote, N);
}
void MarquerModifie(TBaseXiVlt& B, Cardinal ADevoir) {
  TXiDevoir& T = *B.Table<TXiDevoir>();
  TypeDevoir D = T.Lire(ADevoir);
  D.ModificationClient = true;
  T.Modifier(ADevoir, D);
}
void AjouterNote(TBaseXiVlt& B, Cardinal& AIdent, Cardinal AEleve, Cardinal ADevoir, Word APoints) {
  essai::ArticleSansControle<TXiNoteDEleve>(B, AIdent, [&](TypeNoteDEleve& N) {
    N.NumeroEleve = AEleve;
    N.NumeroDevoir = ADevoir;
    N.Note = ComposerNote(APoints, 0);
  });
}
// A test only the teacher edition has, changed there, in that service and period, with MARTIN's mark.
void NouveauDevoir(TBaseXiVlt& B, Cardinal& AIdent, const essai::TEcoleNotee& E, Cardinal AGuid, Cardinal AService,
                   Cardinal APeriode, Word APoints) {
  const Cardinal D = essai::ArticleSansControle<TXiDevoir>(B, AIdent, [&](TypeDevoir& T) {
    T.IdentifiantGUID = essai::GuidDevoir(AGuid);
    T.NumeroService = AService;
    T.DateDevoir = 10;
    T.DateCreation = 20 + AGuid;
    T.ModificationClient = true;
  });
  essai::ArticleSansControle<TXiRelationDevoirService>(B, AIdent, [&](TypeRelationDevoirService& L) {
    L.NumeroDevoir = D;
    L.NumeroService = AService;
    L.NumeroPeriodeNotationPrincipale = APeriode;
  });
  AjouterNote(B, AIdent, E.Eleves[0], D, APoints);
}
Cardinal NouvelleAppreciation(TBaseXiVlt& B, Cardinal& AIdent, const essai::TEcoleNotee& E, Cardinal AService, const String& ATexte) {
  return essai::ArticleSansControle<TXiAppreciation>(B, AIdent, [&](TypeAppreciation& A) {
    A.NumeroEleve = E.Eleves[1];
    A.NumeroClasse = E.Classe;
    A.NumeroService = AService;
    A.NumeroPeriodeNotation = E.Ouverte;
    A.Rang = 1;
    A.Intitule = ATexte;
  });
}

// One merge of a teacher edition where DURAND changed everything he grades, and tried to change
// what he may not: each row one rule of the merge, read on the served base afterwards.
TEST_F(FusionEditionProfesseurNotes, CeQueLeProfesseurNoteEstFusionneSelonSesDroits) {
  Editer([&](TBaseXiVlt& B, const essai::TEcoleNotee& E, Cardinal) {
    Cardinal I = 900000;
    ChangerNote(B, E.Notes[0], 12);  // the test stays unchanged: the mark is not taken
    MarquerModifie(B, E.Devoirs[1]);
    ChangerNote(B, E.Notes[1], 15);
    AjouterNote(B, I, E.Eleves[1], E.Devoirs[1], 13);
    MarquerModifie(B, E.Devoirs[2]);  // closed period
    ChangerNote(B, E.Notes[2], 16);
    MarquerModifie(B, E.Devoirs[3]);  // LEROY's
    ChangerNote(B, E.Notes[3], 17);
    NouveauDevoir(B, I, E, 5, E.ServiceAutre, E.Ouverte, 9);
    NouveauDevoir(B, I, E, 6, E.Service, E.Ouverte, 14);
    TXiAppreciation& A = *B.Table<TXiAppreciation>();
    TypeAppreciation Rang8 = A.Lire(E.AppreciationRang8);
    Rang8.Intitule = u"Texte de l'édition";
    Rang8.Evolution = TypeEvolution::Hausse;
    A.Modifier(E.AppreciationRang8, Rang8);
    TypeAppreciation Close = A.Lire(E.AppreciationCloturee);
    Close.Intitule = u"Après la clôture";
    A.Modifier(E.AppreciationCloturee, Close);
    NouvelleAppreciation(B, I, E, E.ServiceAutre, u"Chez LEROY");
    for (const std::pair<Cardinal, TypeNote>& EB : {std::pair{E.Eleves[0], ComposerNote(25, 0)}, std::pair{E.Eleves[1], cNoteAbsent}})
      essai::ArticleSansControle<TXiRelationEleveService>(B, I, [&](TypeRelationEleveService& R) {
        R.NumeroEleve = EB.first;
        R.NumeroRelationPeriodeNotationService = E.PeriodeService;
        R.Bonus = EB.second;
      });
  });
  const Cardinal IdentDevoirModifie = Xi().Table<TXiDevoir>()->Lire(FEcole.Devoirs[1]).Ident;
  const TRef<IResultat> R = Fusionner();
  const std::string Resultat = TexteMessages(MessagesNotes(R.get()));
  ASSERT_TRUE(EstResultatSansErreur(R.get())) << Resultat;
  ASSERT_TRUE(FReussi) << Resultat;

  const Cardinal Martin = FEcole.Eleves[0], Petit = FEcole.Eleves[1];
  const TypeNote Dix = ComposerNote(10, 0);
  TXiDevoir& Devoirs = *Xi().Table<TXiDevoir>();
  struct TCas {
    const char* Nom;
    std::function<void()> Verifier;
  };
  const TCas Cas[] = {
      {"un devoir inchangé est gardé, sans la note changée",
       [&] {
         ASSERT_TRUE(Devoirs.ArticleExiste(FEcole.Devoirs[0]));
         EXPECT_EQ(Notes(FEcole.Devoirs[0]), (TNotes{{Martin, Dix}}));
       }},
      {"un devoir d'une période close n'est pas touché",
       [&] {
         ASSERT_TRUE(Devoirs.ArticleExiste(FEcole.Devoirs[2]));
         EXPECT_FALSE(Devoirs.Lire(FEcole.Devoirs[2]).ModificationClient);
         EXPECT_EQ(Notes(FEcole.Devoirs[2]), (TNotes{{Martin, Dix}}));
       }},
      {"un devoir modifié est recréé avec ses notes, un nouveau créé",
       [&] {
         // The owner's service: the kept test, the closed one, the re-created one, the new one.
         EXPECT_EQ(NotesParDevoir(FEcole.Service),
                   (std::vector<TNotes>{{{Martin, Dix}},
                                        {{Martin, Dix}},
                                        {{Martin, ComposerNote(14, 0)}},
                                        {{Martin, ComposerNote(15, 0)}, {Petit, ComposerNote(13, 0)}}}));
         for (Cardinal D : Devoirs.ListeNumeros())
           if (Notes(D).size() == 2) {
             EXPECT_NE(Devoirs.Lire(D).Ident, IdentDevoirModifie);
             EXPECT_TRUE(Devoirs.Lire(D).ModificationClient);
           }
       }},
      {"rien d'un autre professeur n'est créé ni changé",
       [&] {
         EXPECT_EQ(NotesParDevoir(FEcole.ServiceAutre), (std::vector<TNotes>{{{Martin, Dix}}}));
         EXPECT_TRUE(Devoirs.ArticleExiste(FEcole.Devoirs[3]));
         EXPECT_EQ(Appreciation(Petit, FEcole.ServiceAutre, FEcole.Ouverte, 1), 0u);
       }},
      {"le rang 8 ne change que l'évolution",
       [&] {
         const TypeAppreciation A = Xi().Table<TXiAppreciation>()->Lire(FEcole.AppreciationRang8);
         EXPECT_EQ(A.Evolution, TypeEvolution::Hausse);
         EXPECT_EQ(A.Intitule, u"Texte du serveur");
       }},
      {"une appréciation d'une période close est gardée",
       [&] { EXPECT_EQ(Xi().Table<TXiAppreciation>()->Lire(FEcole.AppreciationCloturee).Intitule, u"Avant la clôture"); }},
      {"un bonus au-dessus du barème est plafonné, un code gardé",
       [&] {
         const TXiRelationEleveService& B = *Xi().Table<TXiRelationEleveService>();
         std::vector<std::pair<Cardinal, TypeNote>> Bonus;
         for (Cardinal N : B.ListeNumeros()) Bonus.emplace_back(B.Lire(N).NumeroEleve, B.Lire(N).Bonus);
         std::sort(Bonus.begin(), Bonus.end());
         EXPECT_EQ(Bonus, (std::vector<std::pair<Cardinal, TypeNote>>{{Martin, ComposerNote(15, 0)}, {Petit, cNoteAbsent}}));
       }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    C.Verifier();
  }
}

// A sub-subject service the owner made in his edition under his subject service: created under
// the served service paired with that parent, on the paired sub-subject, his.
TEST_F(FusionEditionProfesseurNotes, UnSousServiceEstCreeSousLeServiceApparieASonParent) {
  Editer([&](TBaseXiVlt& B, const essai::TEcoleNotee& E, Cardinal AProprietaire) {
    Cardinal I = 900000;
    TXiService& Services = *B.Table<TXiService>();
    essai::ArticleSansControle<TXiService>(B, I, [&](TypeService& S) {
      S.GenreService = GS_SousMatiere;
      S.NumeroMatiere = E.SousMatiere;
      S.NumeroClasse = E.Classe;
      S.NumeroProfesseur = AProprietaire;
      S.IdentServicePere = Services.Lire(E.Service).Ident;
    });
  });
  const TRef<IResultat> R = Fusionner();
  ASSERT_TRUE(FReussi) << TexteMessages(MessagesNotes(R.get()));
  const TXiService& S = *Xi().Table<TXiService>();
  std::vector<TypeService> Sous;
  for (Cardinal N : S.ListeNumeros())
    if (S.Lire(N).GenreService == GS_SousMatiere && S.Lire(N).NumeroMatiere == FEcole.SousMatiere) Sous.push_back(S.Lire(N));
  ASSERT_EQ(Sous.size(), 1u);
  EXPECT_EQ(Sous[0].IdentServicePere, S.Lire(FEcole.Service).Ident);
  EXPECT_EQ(Sous[0].NumeroClasse, FEcole.Classe);
  EXPECT_EQ(Sous[0].NumeroProfesseur, FDurand);
}

// A general appraisal (no service) is merged only when the owner's profile lets him enter the
// general appraisals in the teacher edition; an appraisal of a service he does not teach only
// when it lets him change the other teachers' appraisals there.
TEST_F(FusionEditionProfesseurNotes, AppreciationsGeneralesEtDAutruiSelonLeProfil) {
  Editer([&](TBaseXiVlt& B, const essai::TEcoleNotee& E, Cardinal) {
    Cardinal I = 900000;
    NouvelleAppreciation(B, I, E, 0, u"Générale");
    NouvelleAppreciation(B, I, E, E.ServiceAutre, u"Chez LEROY");
  });
  struct TCas {
    const char* Nom;
    bool FGenerale, FAutresProfs;
  };
  const TCas Cas[] = {{"sans droit", false, false}, {"appréciation générale", true, false}, {"appréciations des autres", false, true}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Droits([&](TypeAutorisationProfesseur& P) {
      P.AutDastrel.AutProfPrincipal.SaisieAppGenerale = C.FGenerale;
      P.AutDastrel.AutProfPrincipal.ModifAppAutresProfs = C.FAutresProfs;
    });
    const TRef<IResultat> R = Fusionner();
    ASSERT_TRUE(FReussi) << TexteMessages(MessagesNotes(R.get()));
    const Cardinal Generale = Appreciation(FEcole.Eleves[1], 0, FEcole.Ouverte, 1);
    const Cardinal Autrui = Appreciation(FEcole.Eleves[1], FEcole.ServiceAutre, FEcole.Ouverte, 1);
    EXPECT_EQ(Generale != 0, C.FGenerale);
    EXPECT_EQ(Autrui != 0, C.FAutresProfs);
    // Each case starts from the served school as it was.
    Preparer([&] {
      for (Cardinal N : {Generale, Autrui})
        if (N != 0) Xi().Table<TXiAppreciation>()->Supprimer(N);
    });
  }
}

}  // namespace
}  // namespace qv
