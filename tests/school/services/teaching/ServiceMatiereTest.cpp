// The subjects' service: the meta-subject a new subject takes from its label, the empty subject
// left alone, the default sub-subjects, group size and meta-subject changes, the deletion's steps
// in order with their options (one refusal undoing them all, the teachers' preference moved to
// the empty subject), and the array deletion sparing the empty subject.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "core/base/Unicode.h"

#include "school/services/assessment/ServicesAppreciationsTextes.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/services/teaching/ServiceMatiere.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
#include "school/services/teaching/I_ServicesFamillesMatieres.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {
namespace test {
namespace {

// Drives the subjects' service through its interface, then reads the tables directly to see what
// each call left behind. Calls passed to the journalled neighbouring services end up in FJournal
// as text, which lets a test check their order and arguments together. The constructor creates the
// empty subject and declares its number, which the deletion tests expect to find wherever a
// deleted subject is replaced. Tests mostly create subjects with Cree, change or delete them, and
// compare rows and journal lines.
class ServiceMatiere : public ServicesEleves {
 protected:
  ServiceMatiere() {
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    // The real service over the journals, its dictionary without reference file.
    Creer<TServiceMatiere>(Liste(), FBase.get(), String(u"/inexistant/Matieres.dbf"));
    // The empty subject is created through the service like any other, with a blank label and
    // code. It has to come first, since the next line declares the number obtained here to the
    // table.
    FVide = Cree(u"", u"", 0, 0xC0C0C0);
    Matieres().SetNumeroMatiereVide(FVide);
    // Drops whatever the creation above noted, so that tests start from an empty journal.
    FJournal.Appels.clear();
  }
  // Appels holds the calls noted so far and Lignes() gives them as text. Setting Echec to an
  // interface's name makes its calls fail, which is how a refusal in mid-operation is provoked.
  TJournalEssai FJournal;
  Cardinal FVide = 0;

  TRef<IServiceMatiere> Service() { return GetServiceMatiere(Liste()); }
  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  TXiMetaMatiere& Metas() { return *FBase->Table<TXiMetaMatiere>(); }
  TypeMatiere Lire(Cardinal N) { return Matieres().Lire(N); }
  // With AMeta left at 0 the service picks the meta-subject from the label; any other number is
  // taken as given. Sub-subjects are left out by default so that tests counting them start from
  // none.
  Cardinal Cree(const String& ALibelle, const String& ACode, Cardinal AMeta = 0, Integer ACouleur = 0x123456,
                bool AAvecSousMatieres = false) {
    Cardinal N = 0;
    Service()->Creer(ALibelle, ACode, AMeta, ACouleur, AAvecSousMatieres, false, N);
    return N;
  }
  String LibelleMeta(Cardinal AMatiere) {
    const Cardinal M = Lire(AMatiere).NumeroMetaMatiere;
    // A subject without meta-subject has 0 there, which is no article to read; the text in
    // brackets keeps the comparison readable when it fails.
    return M ? Metas().Lire(M).Libelle : String(u"(aucune)");
  }
};

TEST_F(ServiceMatiere, LaMetaMatiereVientDuLibelle) {
  struct Cas {
    const char16_t* Libelle;
    const char16_t* Meta;
    bool EstLVE;
  };
  // "français 6e" is reduced to the known FRANCAIS, whereas "Histoire" matches nothing shorter and
  // gets a meta-subject with its own label. The two LV2 rows cover different languages landing on
  // the same one, and are the ones expected to carry the living-language flag.
  for (const Cas& C : {Cas{u"français 6e", u"FRANCAIS", false}, Cas{u"Anglais LV2", u"LV2", true},
                       Cas{u"Allemand LV2", u"LV2", true}, Cas{u"Histoire", u"Histoire", false}}) {
    SCOPED_TRACE(StringVersUtf8(C.Libelle));
    // The four subjects share the code X: a code need not be unique for the creation to pass.
    const Cardinal N = Cree(C.Libelle, u"X");
    EXPECT_EQ(LibelleMeta(N), C.Meta);
    EXPECT_EQ(Lire(N).EstLVE, C.EstLVE);
    // The meta-subject takes the colour of its newest subject.
    EXPECT_EQ(Metas().Lire(Lire(N).NumeroMetaMatiere).CouleurMeta, 0x123456);
  }
  // Both LV2 subjects share one meta-subject, found ignoring case and accents.
  EXPECT_EQ(Metas().ChercherParLibelle(u"LV2", false), Lire(Cree(u"Espagnol lv2", u"E")).NumeroMetaMatiere);
  // A meta-subject given is kept; the model's living-language flag then stands.
  const Cardinal Donnee = Lire(Cree(u"Arts", u"A")).NumeroMetaMatiere;
  // The label speaks of LV2, yet the number passed in wins over what the label would suggest.
  EXPECT_EQ(Lire(Cree(u"Anglais LV2 bis", u"B", Donnee)).NumeroMetaMatiere, Donnee);
}

TEST_F(ServiceMatiere, LaMatiereVideNaNiMetaMatiereNiSousMatieres) {
  EXPECT_EQ(Lire(FVide).NumeroMetaMatiere, 0u);
  // No test subject has been created yet, so an empty table here shows that the fixture's empty
  // subject brought no meta-subject into being.
  EXPECT_EQ(Metas().NombreArticles(), 0);
  EXPECT_EQ(FBase->Table<TXiSousMatiere>()->NombreArticles(), 0);
  // The empty subject refuses changes and deletion.
  EXPECT_ANY_THROW(Service()->ModifierLibelle(FVide, u"X"));
  EXPECT_ANY_THROW(Service()->Supprimer(FVide));
  // An unknown number is told apart from a refused one by its exception type; for the empty
  // subject just above, merely some exception is required.
  EXPECT_THROW(Service()->ModifierCode(9999, u"X"), EExceptionArticleInexistant);
}

TEST_F(ServiceMatiere, LesSousMatieresParDefautEcritPuisOral) {
  const Cardinal N = Cree(u"Anglais", u"ANG", 0, 0, true);
  const TXiSousMatiere& Sous = *FBase->Table<TXiSousMatiere>();
  std::vector<String> Libelles;
  for (const Cardinal S : Sous.ListeNumeros()) {
    EXPECT_EQ(Sous.Lire(S).NumeroMatiereMere, N);
    Libelles.push_back(Sous.Lire(S).Libelle);
  }
  // The labels were gathered in the order ListeNumeros gives the rows, so this checks the order,
  // written before oral, as well as the labels.
  EXPECT_EQ(Libelles, (std::vector<String>{u"Écrit", u"Oral"}));
}

TEST_F(ServiceMatiere, LEffectifParGroupeSuitLesRelationsQuiLeSuivaient) {
  const Cardinal N = Cree(u"Maths", u"M");
  // Sets the former value that the relations are compared with later. It is done before any
  // relation exists, so it changes the subject alone.
  Service()->ModifierEffectifParGroupe(N, 15);
  TXiRelationMatiereMEF& Relations = *FBase->Table<TXiRelationMatiereMEF>();
  const auto Relation = [&](Cardinal AEffectif) {
    TypeRelationMatiereMEF R;
    Relations.InitialiserContenu(R);
    // The size doubles as the key: 15 and 18 give the distinct numbers 715 and 718.
    R.Ident = 700 + AEffectif;
    R.NumeroMatiere = N;
    R.EffectifParGroupe = AEffectif;
    return Relations.CreerArticleSansControle(R);
  };
  const Cardinal A15 = Relation(15), A18 = Relation(18);
  // The size goes from 15 to 12. The relation at 15 was following the subject and goes to 12 with
  // it; the one at 18 had a size of its own and keeps it.
  Service()->ModifierEffectifParGroupe(N, 12);
  EXPECT_EQ(Lire(N).EffectifParGroupe, 12u);
  EXPECT_EQ(Relations.Lire(A15).EffectifParGroupe, 12u);
  EXPECT_EQ(Relations.Lire(A18).EffectifParGroupe, 18u);
}

TEST_F(ServiceMatiere, ModifierMetaMatiereGardeUneLangueVivante) {
  // The quickest way to a second meta-subject: create a subject with a label of its own and read
  // the number the service gave it.
  const Cardinal Anglais = Cree(u"Anglais LV2", u"ANG"), Arts = Lire(Cree(u"Arts", u"A")).NumeroMetaMatiere;
  Service()->ModifierMetaMatiere(Anglais, Arts);
  EXPECT_EQ(Lire(Anglais).NumeroMetaMatiere, Arts);
  // The flag was set by the LV2 label at creation. It must outlive a move to an ordinary
  // meta-subject, and below even the loss of any meta-subject.
  EXPECT_TRUE(Lire(Anglais).EstLVE);
  Service()->ModifierMetaMatiere(Anglais, 0);
  EXPECT_EQ(Lire(Anglais).NumeroMetaMatiere, 0u);
  EXPECT_TRUE(Lire(Anglais).EstLVE);
  // Compares the last line alone, since the two changes above may both have noted calls.
  EXPECT_EQ(FJournal.Lignes().back(), u"IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE " +
                                          IntToStr(Integer(Anglais)) + u",1,1");
  EXPECT_THROW(Service()->ModifierMetaMatiere(Anglais, 9999), EExceptionArticleInexistant);
}

TEST_F(ServiceMatiere, AffecterMetaMatiereParDefautPrendLaMetaMatiereDuDictionnaire) {
  const Cardinal N = Cree(u"Algèbre", u"M"), Utilisee = Lire(Cree(u"Arts", u"A")).NumeroMetaMatiere;
  // Read before the change because the subject will no longer lead to it; the number is needed at
  // the end to see that the row has gone.
  const Cardinal Ancienne = Lire(N).NumeroMetaMatiere;
  EXPECT_EQ(LibelleMeta(N), u"Algèbre");
  // The dictionary goes by the label held at the time of the call, so the subject is renamed
  // first: "Algèbre" had a meta-subject of its own, "Maths 4e" leads to MATHEMATIQUES.
  Service()->ModifierLibelle(N, u"Maths 4e");
  Service()->AffecterMetaMatiereParDefaut(N, 0x00FF00);
  EXPECT_EQ(LibelleMeta(N), u"MATHEMATIQUES");
  EXPECT_EQ(Metas().Lire(Lire(N).NumeroMetaMatiere).CouleurMeta, 0x00FF00);
  // Only an orphan may be removed: this one still serves the subject Arts and has to stay.
  EXPECT_TRUE(Metas().ArticleExiste(Utilisee));
  // The former meta-subject, made for the subject and now used by nothing, is gone.
  EXPECT_FALSE(Metas().ArticleExiste(Ancienne));
}

TEST_F(ServiceMatiere, ModifierMetaMatiereSuitLesNiveauxEtLesProfesseurs) {
  // O is the meta-subject Physique leaves and N the one it joins. Ident is a counter shared by all
  // the rows written below.
  Cardinal O = 0, N = 0, Ident = 800;
  GetServiceMetaMatiere(Liste())->Creer(u"SCIENCES", u"", 0, O);
  GetServiceMetaMatiere(Liste())->Creer(u"PHYSIQUE", u"", 0, N);
  const Cardinal S = Cree(u"Physique", u"PH", O), Chimie = Cree(u"Chimie", u"CH", O);
  // Writes one row straight to a table, whose record type is found from the pointer given. The
  // number is taken from the shared counter (801, 802 and so on), so no two rows here have the
  // same one, and ARemplir runs last so that it can override any initial value. It hides the
  // Article used with a table type in other tests.
  const auto Article = [&](auto* ATable, auto ARemplir) {
    typename std::remove_pointer_t<decltype(ATable)>::TEnregistrement R;
    ATable->InitialiserContenu(R);
    R.Ident = ++Ident;
    ARemplir(R);
    return ATable->CreerArticleSansControle(R);
  };
  const auto Niveau = [&](const char16_t* ALibelle) {
    return Article(FBase->Table<TXiNiveau>(), [&](TypeNiveau& L) { L.Libelle = ALibelle; });
  };
  const Cardinal N6 = Niveau(u"6e"), N5 = Niveau(u"5e");
  const auto Classe = [&](const char16_t* ANom, Cardinal ANiveau) {
    return Article(FBase->Table<TXiClasse>(), [&](TypeClasse& C) {
      C.Nom = ANom;
      C.NumeroNiveau = ANiveau;
    });
  };
  const Cardinal C6 = Classe(u"6A", N6), C5 = Classe(u"5A", N5);
  const auto Prof = [&](const char16_t* ANom) {
    return Article(FBase->Table<TXiProfesseur>(), [&](TypeProfesseur& P) { P.Nom = ANom; });
  };
  const Cardinal P1 = Prof(u"UN"), P2 = Prof(u"DEUX");
  const auto Enseignement = [&](Cardinal AMatiere, Cardinal AClasse, Cardinal AProf) {
    return Article(FBase->Table<TXiService>(), [&](TypeService& X) {
      X.NumeroMatiere = AMatiere;
      X.NumeroClasse = AClasse;
      X.NumeroProfesseur = AProf;
    });
  };
  // The layout the checks rest on: UN teaches Physique in 6A and 5A, DEUX teaches Chimie in 5A.
  // Once Physique leaves O, nothing in 6e uses O any more, while Chimie still does in 5e.
  const Cardinal S6 = Enseignement(S, C6, P1);
  Enseignement(S, C5, P1);
  const Cardinal Chimie5 = Enseignement(Chimie, C5, P2);
  // A year appraisal of a service of the subject takes the new meta-subject; another subject's stays.
  const auto Annuelle = [&](Cardinal AService) {
    return Article(FBase->Table<TXiAppreciationAnnuelle>(), [&](TypeAppreciationAnnuelle& A) {
      A.NumeroService = AService;
      A.NumeroMetaMatiere = O;
      A.NumeroNiveau = N6;
    });
  };
  TXiRelationNiveauMetaMatiere& Niveaux = *FBase->Table<TXiRelationNiveauMetaMatiere>();
  const auto LienNiveau = [&](Cardinal AMeta, Cardinal ANiveau) {
    return Article(&Niveaux, [&](TypeRelationNiveauMetaMatiere& L) {
      L.NumeroMetaMatiere = AMeta;
      L.NumeroNiveau = ANiveau;
    });
  };
  LienNiveau(O, N6);
  // Kept because this is the level link that must survive: Chimie still needs O in 5e.
  const Cardinal O5 = LienNiveau(O, N5);
  TXiRelationProfMetaMatiere& Profs = *FBase->Table<TXiRelationProfMetaMatiere>();
  const auto LienProf = [&](Cardinal AProf, Cardinal ANiveau) {
    return Article(&Profs, [&](TypeRelationProfMetaMatiere& L) {
      L.NumeroProfesseur = AProf;
      L.NumeroMetaMatiere = O;
      L.NumeroNiveau = ANiveau;
    });
  };
  // Three teacher links to O. The first two rest on Physique, the third on Chimie, so the change
  // of one subject must part them.
  const Cardinal P1N6 = LienProf(P1, N6), P1N5 = LienProf(P1, N5), P2N5 = LienProf(P2, N5);
  const Cardinal AnnuelleS = Annuelle(S6), AnnuelleChimie = Annuelle(Chimie5);
  // The fixture does not create this service; it has to be in the list before the change for the
  // appraisals to be carried over.
  Creer<TServiceAppreciationAnnuelle>(Liste(), FBase.get());
  Service()->ModifierMetaMatiere(S, N);
  EXPECT_EQ(FBase->Table<TXiAppreciationAnnuelle>()->Lire(AnnuelleS).NumeroMetaMatiere, N);
  EXPECT_EQ(FBase->Table<TXiAppreciationAnnuelle>()->Lire(AnnuelleChimie).NumeroMetaMatiere, O);
  // 5e stays with the former meta-subject for Chimie; both levels join the new one.
  EXPECT_TRUE(Niveaux.ArticleExiste(O5));
  // The levels are sorted so that the order of the links does not matter. The expected list {N6,
  // N5} is then right because 6e was created first and has the smaller number.
  const auto LiensDe = [&](Cardinal AMeta) {
    std::vector<Cardinal> R;
    for (const Cardinal L : Niveaux.NumerosRelationsDeMetaMatiere(AMeta)) R.push_back(Niveaux.Lire(L).NumeroNiveau);
    std::sort(R.begin(), R.end());
    return R;
  };
  EXPECT_EQ(LiensDe(N), (std::vector<Cardinal>{N6, N5}));
  // The teacher links no service justifies any longer go; the other teacher's stays.
  EXPECT_FALSE(Profs.ArticleExiste(P1N6));
  // UN still teaches in 5A, but that service is Physique, now under N, so it no longer supports a
  // link to O.
  EXPECT_FALSE(Profs.ArticleExiste(P1N5));
  EXPECT_TRUE(Profs.ArticleExiste(P2N5));
}

TEST_F(ServiceMatiere, SupprimerParcourtLesEtapesDansLOrdre) {
  // Created with its two default sub-subjects because their own deletions add lines to the journal
  // expected below.
  const Cardinal N = Cree(u"Latin", u"LAT", 0, 0, true);
  TXiProfesseur& Profs = *FBase->Table<TXiProfesseur>();
  TypeProfesseur P;
  Profs.InitialiserContenu(P);
  P.Ident = 800;
  P.Nom = u"DUPONT";
  // The deletion must not leave this preference pointing at a missing row: it is expected to end
  // on the empty subject.
  P.NumeroMatierePref = N;
  const Cardinal Prof = Profs.CreerArticleSansControle(P);
  // A forecast structure and a forecast father of the subject, which their own services delete,
  // and an alignment of the subject with its line: through their own services, the alignment
  // takes the empty subject and the line goes, its service of another subject left without line.
  TypePonderation Poids{};
  // A zeroed record would have a denominator of 0, so both terms are set, which gives a weighting
  // of 1/1.
  Poids.Numerateur = Poids.Denominateur = 1;
  const Cardinal Ponderation = FBase->Table<TXiPonderation>()->Creer(Poids);
  Cardinal Structure = 0;
  GetServiceStructurePRV(Liste())->Creer(0, N, N, 0, Ponderation, TypeDuree{}, gdpClasse, Sans, Structure);
  Cardinal Alignement = 0, Ligne = 0;
  // The alignment comes before its line because the line is created with the alignment's number.
  GetServiceAlignementPrevisionnel(Liste())->Creer(N, 0, Alignement);
  GetServiceAlignementMatierePrevisionnel(Liste())->Creer(N, Alignement, Ligne);
  auto& Previsionnels = *FBase->Table<TXiServicePrevisionnel>();
  const Cardinal Classe = Article<TXiClassePrev>([](TypeClassePrev& C) { C.Nom = u"3A"; });
  const Cardinal Pere = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
    S.EstPere = true;
    S.NumeroClassePrev = Classe;
    S.NumeroMatiere = N;
  });
  // The father refers to itself, and its number is known only once the row exists, hence this
  // second write.
  ModifierArticleExistant(&Previsionnels, Pere, [&](TypeServicePrevisionnel& S) { S.NumeroServicePere = Pere; });
  const Cardinal AutreMatiere = Cree(u"Maths", u"MAT");
  // Belongs to Maths, so it must outlive the deletion of Latin. Its link to the alignment line is
  // the one thing expected to change, back to 0.
  const Cardinal Aligne = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& S) {
    S.NumeroClassePrev = Classe;
    S.NumeroMatiere = AutreMatiere;
    S.NumeroAlignementMatiere = Ligne;
  });
  // The preparations above went through services too, and the whole journal is compared below, so
  // their lines must be dropped first.
  FJournal.Appels.clear();
  Service()->Supprimer(N);
  EXPECT_FALSE(Previsionnels.ArticleExiste(Pere));
  EXPECT_EQ(Previsionnels.Lire(Aligne).NumeroAlignementMatiere, 0u);
  EXPECT_FALSE(FBase->Table<TXiStructurePRV>()->ArticleExiste(Structure));
  // The alignment itself is kept and only changes subject, unlike its line, which goes.
  EXPECT_EQ(FBase->Table<TXiAlignementPrevisionnel>()->Lire(Alignement).NumeroMatiere, FVide);
  EXPECT_FALSE(FBase->Table<TXiAlignementMatierePrevisionnel>()->ArticleExiste(Ligne));
  const String V = IntToStr(Integer(FVide));
  // The full sequence is compared, so a step that is missing, added, repeated or swapped fails the
  // test. When the deletion gains a step, its line belongs here at the place where it runs. The
  // line on ModifierMatiereTableau carries the empty subject's number, since those entries are
  // moved and not deleted.
  const std::vector<String> Attendu = {
      u"IServiceRelationFamille.SupprimerTableau 0",
      u"IServiceRelationRencontreMatiere.NettoyerSurSuppressionMatiere " + IntToStr(Integer(N)),
      u"IServiceContrainteMatiereClasse.SupprimerTableau 0,0",
      u"IServiceRelationClasseMatiere.SupprimerTableau 0",
      u"IServiceRelationAssouplissementMatiereRessource.SupprimerTableau 0",
      u"IServiceRelationRemplacantMatiere.SupprimerTableau 0",
      u"IServiceRelationMatiereMatiereGEP.SupprimerTableau 0",
      u"IServiceSaisiePrecision.ModifierMatiereTableau " + V + u",0",
      // each sub-subject's deletion hands its teaching services on
      u"IServiceService.SupprimerTableau 0",
      u"IServiceService.SupprimerTableau 0",
      u"IServiceService.SupprimerTableau 0",
      u"IServiceDispense.SupprimerTableau 0",
      u"IServiceCorrespondance.SupprimerTableau 1",
      u"IServiceEvaluation.SupprimerTableau 0",
      u"IServiceEvaluationHistorique.SupprimerTableau 0",
      u"IServiceEvaluationHistorique.SupprimerTableau 0",
      u"IServiceProgression.SupprimerTableau 1,0",
  };
  EXPECT_EQ(FJournal.Lignes(), Attendu);
  EXPECT_FALSE(Matieres().ArticleExiste(N));
  EXPECT_EQ(FBase->Table<TXiSousMatiere>()->NombreArticles(), 0);
  EXPECT_EQ(Profs.Lire(Prof).NumeroMatierePref, FVide);
}

TEST_F(ServiceMatiere, UneEtapeRefuseeDefaitToutLaSuppression) {
  const Cardinal N = Cree(u"Latin", u"LAT", 0, 0, true);
  TXiProfesseur& Profs = *FBase->Table<TXiProfesseur>();
  TypeProfesseur P;
  Profs.InitialiserContenu(P);
  P.Ident = 800;
  P.Nom = u"DUPONT";
  P.NumeroMatierePref = N;
  const Cardinal Prof = Profs.CreerArticleSansControle(P);
  // Correspondences come late in the sequence checked by the previous test, after the calls made
  // for the sub-subjects. The failure therefore strikes once earlier steps have been done, and
  // there is something to undo.
  FJournal.Echec = u"IServiceCorrespondance";
  EXPECT_ANY_THROW(Service()->Supprimer(N));
  EXPECT_TRUE(Matieres().ArticleExiste(N));
  // Both sub-subjects, written and oral, must be back along with the subject.
  EXPECT_EQ(FBase->Table<TXiSousMatiere>()->NombreArticles(), 2);
  EXPECT_EQ(Profs.Lire(Prof).NumeroMatierePref, N);
}

TEST_F(ServiceMatiere, SupprimerToutesEpargneLaMatiereVide) {
  const Cardinal A = Cree(u"A", u"A"), B = Cree(u"B", u"B");
  // The empty subject is among those to delete and refuses. Under this option its refusal is
  // enough to cancel the whole call, so A and B are still there.
  EXPECT_ANY_THROW(Service()->SupprimerToutes(OOT_AnnulerSiErreur));
  EXPECT_TRUE(Matieres().ArticleExiste(A) && Matieres().ArticleExiste(B));
  // The same refusal no longer stops the others: A and B go, and the call does not raise.
  Service()->SupprimerToutes(OOT_ContinuerSiErreur);
  EXPECT_FALSE(Matieres().ArticleExiste(A) || Matieres().ArticleExiste(B));
  EXPECT_TRUE(Matieres().ArticleExiste(FVide));
}

}  // namespace
}  // namespace test
}  // namespace qv
