// The competence relations after a load, in a base built by hand: the class relations of a
// built-in level completed once, the students' relations created below 11.0.0.6 or for a base from
// an older version, the "LVE-A2" relations without service deleted below 12 (journalled, the
// count told in debug mode), and the living-language services given to the "LVE-A2" relations.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/ApplicationPlateforme.h"
#include "core/config/OptionsLibrairies.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/assessment/VltRelationPilierDeCompetence.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;

class VltRelationPilierDeCompetence : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Annee().SetPremiereEtDerniereDate(true, 45471, 45170);
    P3 = Palier(1, u"P3", 3);
    LangFranc = Pilier(1, u"LANGFRANC", 1);
    LVE = Pilier(2, u"LVE-A2", 2);
    Math = Pilier(3, u"MATH", 3);
  }
  TParametresAnnee& Annee() { return *FBase->Parametres<TParametresAnnee>(); }
  Cardinal Palier(Cardinal AIdent, const String& ACode, Integer AOrdre) {
    TypePalier P{};
    P.Ident = AIdent;
    P.Code = ACode;
    P.Libelle = ACode;
    P.Ordre = AOrdre;
    return FBase->Table<TXiPalier>()->CreerArticleSansControle(P);
  }
  Cardinal Pilier(Cardinal AIdent, const String& ACode, Integer AOrdre) {
    TypePilierDeCompetence P{};
    P.Ident = AIdent;
    P.Code = ACode;
    P.Libelle = ACode;
    P.Ordre = AOrdre;
    return FBase->Table<TXiPilierDeCompetence>()->CreerArticleSansControle(P);
  }
  Cardinal PalierPilier(Cardinal APalier, Cardinal APilier) {
    TXiRelationPalierPilierDeCompetence& T = *FBase->Table<TXiRelationPalierPilierDeCompetence>();
    TypeRelationPalierPilierDeCompetence R{};
    R.Ident = 100 + T.NombreArticles();
    R.NumeroPalier = APalier;
    R.NumeroPilierDeCompetence = APilier;
    R.OrdreDansPalier = Integer(R.Ident);
    return T.CreerArticleSansControle(R);
  }
  Cardinal Niveau(Cardinal AIdent, TypeOrigineCreationNiveau AOrigine) {
    TXiNiveau& T = *FBase->Table<TXiNiveau>();
    TypeNiveau N{};
    N.Ident = AIdent;
    N.OrigineCreation = AOrigine;
    N.Libelle = u"N" + IntToStr(Integer(AIdent));
    const Cardinal R = T.CreerArticleSansControle(N);
    if (AOrigine != OCN_Utilisateur) T.SetNiveauPredefini(AOrigine, R);
    return R;
  }
  Cardinal Classe(Cardinal AIdent, Cardinal ANiveau) {
    TypeClasse K{};
    K.Ident = AIdent;
    K.Nom = u"K" + IntToStr(Integer(AIdent));
    K.NumeroNiveau = ANiveau;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  // A student of the class over the whole year.
  Cardinal EleveDe(const String& ANom, Cardinal AClasse) {
    const Cardinal E = Eleve(ANom);
    Membre(E, TypeGenreRessource::Classe, AClasse, Annee().GetPremiereDate(), Annee().GetDerniereDate());
    return E;
  }
  // A subject service of the class in a subject of its own, a living language or not.
  Cardinal ServiceDe(Cardinal AClasse, bool ALangueVivante) {
    TXiMatiere& Matieres = *FBase->Table<TXiMatiere>();
    TypeMatiere M{};
    M.Ident = 600 + Matieres.NombreArticles();
    M.Libelle = u"M" + IntToStr(Integer(M.Ident));
    M.EstLVE = ALangueVivante;
    const Cardinal Matiere = Matieres.CreerArticleSansControle(M);
    TXiService& T = *FBase->Table<TXiService>();
    TypeService S;
    T.InitialiserContenu(S);
    S.Ident = 700 + T.NombreArticles();
    S.GenreService = GS_Matiere;
    S.NumeroMatiere = Matiere;
    S.NumeroClasse = AClasse;
    S.IdentServicePere = S.Ident;
    return T.CreerArticleSansControle(S);
  }
  Cardinal RelationEleve(Cardinal AEleve, Cardinal APilier, Cardinal AService) {
    TXiRelationElevePilierDeCompetence& T = RelationsEleves();
    TypeRelationElevePilierDeCompetence R{};
    R.Ident = 900 + T.NombreArticles();
    R.NumeroEleve = AEleve;
    R.NumeroPilierDeCompetence = APilier;
    R.NumeroPalier = P3;
    R.NumeroService = AService;
    return T.CreerArticleSansControle(R);
  }
  void RelationClasse(Cardinal AClasse, Cardinal APilier) {
    TXiRelationClassePilierDeCompetence& T = RelationsClasses();
    TypeRelationClassePilierDeCompetence R{};
    R.Ident = 500 + T.NombreArticles();
    R.NumeroClasse = AClasse;
    R.NumeroPilierDeCompetence = APilier;
    R.NumeroPalier = P3;
    T.CreerArticleSansControle(R);
  }
  TXiRelationClassePilierDeCompetence& RelationsClasses() { return *FBase->Table<TXiRelationClassePilierDeCompetence>(); }
  TXiRelationElevePilierDeCompetence& RelationsEleves() { return *FBase->Table<TXiRelationElevePilierDeCompetence>(); }

  Cardinal P3 = 0, LangFranc = 0, LVE = 0, Math = 0;
};

// Installed as the served base's steps; a class of the built-in 3e gets its level's two (level,
// pillar) relations, once; a class of a user's level gets none; a creation the table refuses
// answers false.
TEST_F(VltRelationPilierDeCompetence, LesClassesDesNiveauxPredefinisCompleteesUneFois) {
  InstallerTraitementsRelationsPiliersDeCompetence();
  for (const TypeEtapeClientServeur E : {ECS_PiliersNiveaux, EMV_RelationsElevePilier}) {
    const TTravailEtapeClientServeur Etape = DefinirEtapeClientServeur(E, {});
    DefinirEtapeClientServeur(E, Etape);
    EXPECT_TRUE(Etape) << E;
  }
  PalierPilier(P3, LangFranc);
  PalierPilier(P3, Math);
  const Cardinal K3 = Classe(1, Niveau(1, OCN_Pre_3EME)), KU = Classe(2, Niveau(2, OCN_Utilisateur));
  EXPECT_EQ(CompleterRelationsClassesPiliersDeCompetence(), 2);
  EXPECT_NE(RelationsClasses().GetNumeroRelation(K3, LangFranc, P3), 0u);
  EXPECT_NE(RelationsClasses().GetNumeroRelation(K3, Math, P3), 0u);
  EXPECT_TRUE(RelationsClasses().GetListeRelationsDeClasse(KU).empty());
  EXPECT_EQ(RelationsClasses().Courant().NumeroArticleCourant(), RelationsClasses().GetNumeroRelation(K3, Math, P3));
  EXPECT_EQ(CompleterRelationsClassesPiliersDeCompetence(), 0);
  EXPECT_EQ(RelationsClasses().NombreArticles(), 2u);
  EXPECT_FALSE(CreerRelationClassePilierDeCompetence(K3, Math, P3));  // already there
  EXPECT_FALSE(CreerRelationClassePilierDeCompetence(99, Math, P3));  // no such class
}

// The students' missing relations: created below 11.0.0.6 or from an older version only; the
// "LVE-A2" pillar once per living-language service, the others without service.
TEST_F(VltRelationPilierDeCompetence, LesRelationsDesElevesCreeesSelonLaVersion) {
  struct TCas {
    std::vector<Byte> Version;
    bool Conversion;
    bool Creees;
  };
  Cardinal Numero = 0;
  for (const TCas& C : {TCas{{11, 0, 0, 5}, false, true}, TCas{{11, 0, 0, 6}, false, false},
                        TCas{{21, 0, 0, 1}, false, false}, TCas{{21, 0, 0, 1}, true, true}}) {
    SCOPED_TRACE(++Numero);
    RelationsEleves().Vider();
    RelationsClasses().Vider();
    const Cardinal K = Classe(Numero, 0);
    const Cardinal Langue = ServiceDe(K, true);
    ServiceDe(K, false);
    const Cardinal E = EleveDe(u"Eleve" + IntToStr(Integer(Numero)), K);
    RelationClasse(K, LangFranc);
    RelationClasse(K, LVE);
    C.Conversion ? FNetBase->AjouterEtat(EB_Conversion) : FNetBase->RetirerEtat(EB_Conversion);
    EXPECT_EQ(TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(CreerVersion(C.Version), FNetBase),
              C.Creees ? 2 : 0);
    EXPECT_EQ(RelationsEleves().GetNumeroRelation(E, LangFranc, P3, 0) != 0, C.Creees);
    EXPECT_EQ(RelationsEleves().GetNumeroRelation(E, LVE, P3, Langue) != 0, C.Creees);
    EXPECT_EQ(RelationsEleves().NombreArticles(), C.Creees ? 2u : 0u);
  }
  FNetBase->RetirerEtat(EB_Conversion);
}

// Below 12 the "LVE-A2" relations without service go, each journalled after the copy of the file
// as read; the others stay; in debug mode the count is told. At 12 nothing goes.
TEST_F(VltRelationPilierDeCompetence, LesRelationsLVESansServiceSupprimeesAvant12) {
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  std::vector<String> Messages;
  const TAfficheurMessages Ancien =
      DefinirAfficheurMessages([&](const String&, const String& M, TypeGenreMessage) { Messages.push_back(M); });
  const bool Debug = OptionsLibrairiesCourantes.debug;
  OptionsLibrairiesCourantes.debug = true;
  const Cardinal K = Classe(1, 0);
  const Cardinal E = EleveDe(u"Eleve", K), S = ServiceDe(K, true);
  const Cardinal SansService = RelationEleve(E, LVE, 0), AvecService = RelationEleve(E, LVE, S),
                 Autre = RelationEleve(E, LangFranc, 0);

  EXPECT_EQ(TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(CreerVersion({12}), FNetBase), 0);
  EXPECT_TRUE(RelationsEleves().ArticleExiste(SansService));
  EXPECT_EQ(TTraitementRelationElevePilierDeCompetence::TraitementApresChargementBase(CreerVersion({11, 0, 0, 8}), FNetBase), 1);
  OptionsLibrairiesCourantes.debug = Debug;
  DefinirAfficheurMessages(Ancien);
  EXPECT_FALSE(RelationsEleves().ArticleExiste(SansService));
  EXPECT_TRUE(RelationsEleves().ArticleExiste(AvecService));
  EXPECT_TRUE(RelationsEleves().ArticleExiste(Autre));
  EXPECT_EQ(Messages, std::vector<String>{u"1 RelationsElevePilierDeCompetence ont été supprimées (Pilier LVE avec NoService = 0)"});
  size_t Lignes = 0;
  for (const String& J : Journaux->FEntrees) Lignes += J.find(u"RELATIONELEVEPILIERDECOMPETENCE 900") != String::npos;
  EXPECT_EQ(Lignes, 1u);
  EXPECT_TRUE(SupprimerRelationsElevePilier({}));
}

// Two living-language services and one "LVE-A2" relation without service: the first service is
// given to it, a relation is created for the second; a second run changes nothing.
TEST_F(VltRelationPilierDeCompetence, LesServicesDeLangueDonnesAuPilierLVE) {
  const Cardinal K = Classe(1, 0);
  const Cardinal S1 = ServiceDe(K, true), S2 = ServiceDe(K, true);
  ServiceDe(K, false);
  const Cardinal E = EleveDe(u"Eleve", K), Sans = EleveDe(u"SansRelation", K);
  const Cardinal R = RelationEleve(E, LVE, 0);
  EXPECT_EQ(CompleterServicesRelationsPilierLVE(), 2);
  EXPECT_EQ(RelationsEleves().Lire(R).NumeroService, S1);
  EXPECT_NE(RelationsEleves().GetNumeroRelation(E, LVE, P3, S2), 0u);
  EXPECT_EQ(RelationsEleves().NombreArticles(), 2u);
  EXPECT_TRUE(RelationsEleves().GetListeRelationsDEleve(Sans).empty());
  EXPECT_EQ(CompleterServicesRelationsPilierLVE(), 0);
}

// The student relations' wrappers change the relation through the service; a missing relation
// or an acquisition level the base lacks answers false and changes nothing.
TEST_F(VltRelationPilierDeCompetence, LesEnveloppesDesRelationsDesEleves) {
  const Cardinal E = EleveDe(u"Eleve", Classe(1, 0));
  EXPECT_TRUE(CreerRelationElevePilierDeCompetence(E, LangFranc, P3, 0));
  const Cardinal R = RelationsEleves().Courant().NumeroArticleCourant();
  ASSERT_EQ(R, RelationsEleves().GetNumeroRelation(E, LangFranc, P3, 0));
  EXPECT_TRUE(ModifierObservationRelationElevePilier(R, u"Bien"));
  EXPECT_TRUE(ModifierDateRelationElevePilier(R, 45200));
  EXPECT_FALSE(ModifierNiveauDAcquisitionRelationElevePilier(R, 5));
  EXPECT_FALSE(ModifierObservationRelationElevePilier(R + 99, u"Aucune"));
  EXPECT_FALSE(CreerRelationElevePilierDeCompetence(E, LangFranc, P3, 0));  // already there
  const TypeRelationElevePilierDeCompetence Relation = RelationsEleves().Lire(R);
  EXPECT_EQ(Relation.Observation, u"Bien");
  EXPECT_EQ(Relation.Date, 45200);
  EXPECT_EQ(Relation.NumeroNiveauDAcquisition, 0u);
  EXPECT_TRUE(SupprimerRelationsElevePilier({R}));
  EXPECT_FALSE(RelationsEleves().ArticleExiste(R));
}

}  // namespace
}  // namespace test
}  // namespace qv
