// The detailed report written: its document for a small import (a golden document), the recording
// rules, credentials masked, the saving and restoring of files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/imports/report/AideRapportDetaille.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv::essai {
namespace {

using test::DossierTemporaire;

// Written by hand from the document's form: four columns of which two are mapped, the main and two
// other entities, a line created (its password column masked, a detail value equal to the line's
// written without value, a record 0 of another entity), a line modified after a correction, and a
// line refused as a whole.
const char* const CRapportAttendu = R"(<?xml version="1.0" encoding="UTF-8"?>
<Import>
  <Table>Élèves</Table>
  <Date>02/01/2027 10:30:15</Date>
  <Parametres>
    <Origine>0</Origine>
    <Fichier_source>/données/eleves.csv</Fichier_source>
    <Lignes_entete>1</Lignes_entete>
    <Separateur_champ>;</Separateur_champ>
    <Nb_champs_source>4</Nb_champs_source>
    <Nb_champs_associes>2</Nb_champs_associes>
    <Entite_principale nom="Eleve" code="ELV"/>
    <Entite nom="Classe" pluriel="Classes" masculin="0"/>
    <Entite nom="Option"/>
  </Parametres>
  <Associations>
    <Champ numero="1">
      <Nom>Nom</Nom>
      <Libelle>Nom</Libelle>
    </Champ>
    <Champ numero="3">
      <Nom>MDP</Nom>
      <Libelle>Mot de passe</Libelle>
    </Champ>
  </Associations>
  <Lecture>
    <Ligne numero="2" erreur="0">
      <Texte>Dupont;x;********;y</Texte>
      <Champ nom="Nom" Valeur="Dupont"/>
      <Champ nom="MDP" Valeur="********"/>
      <Creation entite="Eleve">
        <Article>12</Article>
        <Champ nom="Nom"/>
        <Champ nom="Prenom" Valeur="Jean"/>
      </Creation>
      <Creation_autre entite="Classe"/>
    </Ligne>
    <Ligne numero="3" erreur="1">
      <Texte>Durand ;;;</Texte>
      <Champ nom="Nom" Valeur="Durand ">
        <Corrigee>Durand</Corrigee>
        <Erreur>Blancs retirés</Erreur>
        <Solution>1</Solution>
      </Champ>
      <Modification entite="Eleve">
        <Article>7</Article>
        <Champ nom="Nom" modif="1" Valeur="Durand"/>
      </Modification>
    </Ligne>
    <Ligne numero="4" erreur="1">
      <Texte>X;;;</Texte>
      <Solution>4</Solution>
      <Erreur>Ligne refusée</Erreur>
    </Ligne>
  </Lecture>
  <Associations nom="Classe">
    <Champ>
      <Nom>Libelle</Nom>
      <Libelle>Libellé de la classe</Libelle>
      <Alias>NomClasse</Alias>
    </Champ>
    <Champ>
      <Nom>Niveau</Nom>
    </Champ>
  </Associations>
</Import>
)";

// Records small imports in a TRapportDetaille and compares the XML it produces with text written
// by hand. Each test takes its view, source settings, column mapping and fixed clock from
// TContexteRapport. DefinitionTable has to come first, since nothing is recorded before it; then
// AjouterLigneLue opens a line, values go to the line given by node or number, and entities go to
// the line added last. The document is then examined as bytes, parsed again, or saved and restored
// into another report.
TListeChampRapport Champs(std::initializer_list<std::pair<const char16_t*, const char16_t*>> ANomsLibelles) {
  TListeChampRapport L;
  for (const auto& [N, Lib] : ANomsLibelles) L.Ajouter(N, Lib);
  return L;
}

// Each block of calls below yields one part of CRapportAttendu, in the same order, so a change
// here needs the matching change there.
void RemplirRapportExemple(TRapportDetaille& R, TContexteRapport& C) {
  // The mapping has four columns, two of them tied to no field, which gives 4 source fields and 2
  // mapped ones in the header.
  R.DefinitionTable(COrigineRapportTexte, &C.FSource, C.FVue, C.FCorresp);
  R.DefinirEntitePrincipale(u"Eleve", u"ELV");
  R.DefinirEntiteAutre(u"Classe", u"Classes", false);
  // With an empty plural neither the plural nor the gender is written, even though true is passed
  // here.
  R.DefinirEntiteAutre(u"Option", u"", true);
  const TListeChampRapport ChampsClasse = Champs({{u"Libelle", u"Libellé de la classe"}, {u"Niveau", u""}});
  const TListeChampRapport AliasClasse = Champs({{u"NomClasse", u""}});
  // Aliases pair with fields by position: NomClasse belongs to Libelle. Niveau has no alias and an
  // empty label, so it gets neither element.
  R.AjouterAssociationEntite(u"Classe", ChampsClasse, AliasClasse);
  R.AjouterAssociationEntite(u"Classe", ChampsClasse, AliasClasse);  // declared again: nothing doubled

  // The third column is mapped to MDP, so its text is masked in the line as well as in the field's
  // value.
  TNoeudXml L = R.AjouterLigneLue(2, u"Dupont;x;secret;y");
  R.AjouterValeurLigneLue(L, u"Nom", u"Dupont");
  R.AjouterValeurLigneLue(L, u"MDP", u"secret");
  // The list alternates names and values, and the fifth item, a name without a value, is dropped.
  // Nom equals the value read on the line and is written without it; Prenom has no value on the
  // line, so "Jean" is written.
  R.AjouterCreationEntite(u"Eleve", 12, {u"Nom", u"Dupont", u"Prenom", u"Jean", u"impair"});
  R.AjouterCreationEntite(u"Classe", 0, TListeChampRapport{});

  L = R.AjouterLigneLue(3, u"Durand ;;;");
  // The value read keeps its trailing blank and the correction is stored beside it. The problem
  // also sets the line's erreur attribute to 1.
  R.AjouterValeurLigneLue(L, u"Nom", u"Durand ", SEI_Modification, u"Blancs retirés", u"Durand");
  // "Durand" differs from the "Durand " read on the line, so the value is written out here, unlike
  // in the creation above.
  R.AjouterModificationEntite(u"Eleve", 7, {u"Nom", u"Durand"});

  R.AjouterLigneLue(4, u"X;;;");
  // With an empty field name the problem belongs to the line itself, and its solution and message
  // are written directly under Ligne.
  R.AjouterValeurLigneLue(4, u"", SEI_PasDeSolution, u"Ligne refusée");
}

// Covers the whole round trip: record, save, compare with the expected text, then restore into a
// second report.
TEST(RapportDetailleEcriture, DocumentDUnImport) {
  TContexteRapport C;
  TRapportDetaille R;
  RemplirRapportExemple(R, C);
  EXPECT_EQ(R.NomTable, u"Élèves");
  DossierTemporaire Dossier;
  ASSERT_TRUE(R.EnregistrerRapport(Dossier.Fichier("rapport.xml")));
  // The comparison is exact, indentation and date included. The date can be a constant only
  // because the context has fixed the clock.
  EXPECT_EQ(Dossier.Lire("rapport.xml"), CRapportAttendu);

  // Read back: the header and the tabs.
  TRapportDetaille Lu;
  ASSERT_TRUE(Lu.RestaurerDepuisFichier(Dossier.Fichier("rapport.xml")));
  EXPECT_EQ(Lu.GetStrDate(), u"02/01/2027 10:30:15");
  // The source path is cut after its last slash: the folder keeps that slash and the file name has
  // none.
  EXPECT_EQ(Lu.GetNomFichierSource(), u"eleves.csv");
  EXPECT_EQ(Lu.GetRepertoireFichierSource(), u"/données/");
  EXPECT_EQ(Lu.GetOrigineSource(), COrigineRapportTexte);
  EXPECT_EQ(Lu.GetEntitePrincipale(), u"Eleve");
  EXPECT_EQ(Lu.GetEntiteCode(), u"ELV");
  EXPECT_EQ(Lu.GetEntitePluriel(u"Classe"), u"Classes");
  EXPECT_FALSE(Lu.EstEntiteMasculin(u"Classe"));
  EXPECT_FALSE(Lu.EstEntiteMasculin(u"Option")) << "no plural given, no gender written";
  EXPECT_EQ(Lu.GetEntitePluriel(), u"") << "no Entite element for the main entity";
  EXPECT_EQ(Lu.LesLignes[tlrCreation].VersTableau(), std::vector<Integer>{2});
  EXPECT_EQ(Lu.LesLignes[tlrModification].VersTableau(), std::vector<Integer>{3});
  EXPECT_EQ(Lu.LesLignes[tlrRefus].VersTableau(), std::vector<Integer>{4});
  EXPECT_EQ(Lu.EntitesAutre.Count(), 0) << "a Creation_autre is not shown";

  // Restored once only.
  EXPECT_FALSE(Lu.RestaurerDepuisFichier(Dossier.Fichier("rapport.xml")));
}

// One recording case: what it does to a line, read back as the text of the line element.
struct TCasEnregistrement {
  const char* Nom;
  // Receives the report and its single line, number 1 with the text "t". Cases that record
  // entities ignore the node, because an entity goes to the line added last.
  std::function<void(TRapportDetaille&, TNoeudXml)> Enregistrer;
  std::string Ligne;  // the Ligne element as written, not indented
};

TEST(RapportDetailleEcriture, ValeursProblemesEtEntites) {
  const std::vector<TCasEnregistrement> Cas = {
      {"the same field twice with a correction: first value kept, texts replaced, messages added",
       [](TRapportDetaille& R, TNoeudXml L) {
         // The second call leaves the value "a" but turns the correction from b into c and the
         // solution from 1 into 3. Its message is added at the end, which is why m2 stands after
         // Solution.
         R.AjouterValeurLigneLue(L, u"Nom", u"a", SEI_Modification, u"m1", u"b");
         R.AjouterValeurLigneLue(L, u"Nom", u"z", SEI_ValeurDefaut, u"m2", u"c");
       },
       R"(<Ligne numero="1" erreur="1"><Texte>t</Texte><Champ nom="Nom" Valeur="a"><Corrigee>c</Corrigee>)"
       R"(<Erreur>m1</Erreur><Solution>3</Solution><Erreur>m2</Erreur></Champ></Ligne>)"},
      {"no solution on a field: an empty correction, the line's solution and message; again: one more message",
       [](TRapportDetaille& R, TNoeudXml L) {
         // The correction of two blanks becomes an empty element, while solution and messages move
         // from the field up to the line. The second call adds m2 but no second Solution.
         R.AjouterValeurLigneLue(L, u"Nom", u"a", SEI_PasDeSolution, u"m1", u"  ");
         R.AjouterValeurLigneLue(L, u"Nom", u"a", SEI_PasDeSolution, u"m2", u"");
       },
       R"(<Ligne numero="1" erreur="1"><Texte>t</Texte><Champ nom="Nom" Valeur="a"><Corrigee/></Champ>)"
       R"(<Solution>4</Solution><Erreur>m1</Erreur><Erreur>m2</Erreur></Ligne>)"},
      {"an ignored value with a blank correction keeps the blank, a blank message adds nothing",
       [](TRapportDetaille& R, TNoeudXml L) { R.AjouterValeurLigneLue(L, u"Nom", u"a", SEI_AIgnorer, u" ", u" "); },
       R"(<Ligne numero="1" erreur="1"><Texte>t</Texte><Champ nom="Nom" Valeur="a"><Corrigee> </Corrigee>)"
       R"(<Solution>2</Solution></Champ></Ligne>)"},
      {"import impossible: only the line's mark",
       [](TRapportDetaille& R, TNoeudXml L) { R.AjouterValeurLigneLue(L, u"", u"", SEI_ImportImpossible, u"m"); },
       R"(<Ligne numero="1" erreur="1"><Texte>t</Texte></Ligne>)"},
      {"an icon and a tool-tip, the first ones kept",
       [](TRapportDetaille& R, TNoeudXml L) {
         // The value, icon and tool-tip travel together in TypeValeur. Nothing from the second
         // call replaces what the first one wrote.
         R.AjouterValeurLigneLue(L, u"Nom", TypeValeur{u"a", u"Coche", u"aide"}, SEI_OK, u"", u"");
         R.AjouterValeurLigneLue(L, u"Nom", TypeValeur{u"b", u"Croix", u"autre"}, SEI_OK, u"", u"");
       },
       R"(<Ligne numero="1" erreur="0"><Texte>t</Texte><Champ nom="Nom" Valeur="a" Icone="Coche" Hint="aide"/></Ligne>)"},
      {"record 0: empty elements of other entities",
       [](TRapportDetaille& R, TNoeudXml) {
         // The field lists are passed on purpose: with record number 0 they must leave no trace in
         // the document.
         R.AjouterCreationEntite(u"Classe", 0, {u"Nom", u"x"});
         R.AjouterModificationEntite(u"Classe", 0, {u"Nom", u"x"});
       },
       R"(<Ligne numero="1" erreur="0"><Texte>t</Texte><Creation_autre entite="Classe"/>)"
       R"(<Modification_autre entite="Classe"/></Ligne>)"},
      {"level 3 with five entries: two links and three fields; with two entries: no link",
       [](TRapportDetaille& R, TNoeudXml) {
         // At level 3 the first two of five entries become links, of which only the values are
         // written, and the other three stay fields. With only two entries both stay fields.
         R.AjouterCreationEntite(u"Groupe", 5, 3, {u"a", u"1", u"b", u"2", u"c", u"3", u"d", u"4", u"e", u"5"});
         R.AjouterCreationEntite(u"Groupe", 6, 3, {u"a", u"1", u"b", u"2"});
       },
       R"(<Ligne numero="1" erreur="0"><Texte>t</Texte><Creation entite="Groupe" niveau="3"><Article>5</Article>)"
       R"(<Lien>1</Lien><Lien>2</Lien><Champ nom="c" Valeur="3"/><Champ nom="d" Valeur="4"/><Champ nom="e" Valeur="5"/>)"
       R"(</Creation><Creation entite="Groupe" niveau="3"><Article>6</Article><Champ nom="a" Valeur="1"/>)"
       R"(<Champ nom="b" Valeur="2"/></Creation></Ligne>)"},
      {"a sort value and its colour; a deletion; the modified fields emptied after use",
       [](TRapportDetaille& R, TNoeudXml) {
         // The level given is 0, and no niveau attribute is written. The sort value G1 is stored
         // with its number 9, by which a colour can find it afterwards.
         R.AjouterCreationEntiteAvecTri(u"Groupe", 5, 0, u"G1", 9, {u"Nom", u"g"});
         R.AjouterCouleurTri(9, u"255");
         // No sort value has the number 8, so this colour goes nowhere.
         R.AjouterCouleurTri(8, u"1");
         // Fills the list that the next call consumes. The second modification of the same record
         // finds it empty and writes the article alone.
         R.ChampsModifies.Ajouter(u"Nom", u"n", true);
         R.AjouterModificationEntite(u"Eleve", 4);
         R.AjouterModificationEntite(u"Eleve", 4);
         R.AjouterSuppressionEntite(u"Eleve", 3);
       },
       R"(<Ligne numero="1" erreur="0"><Texte>t</Texte><Creation entite="Groupe"><Article>5</Article>)"
       R"(<Champ nom="Nom" Valeur="g"/><Tri numero="9" couleur="255">G1</Tri></Creation>)"
       R"(<Modification entite="Eleve"><Article>4</Article><Champ nom="Nom" modif="1" Valeur="n"/></Modification>)"
       R"(<Modification entite="Eleve"><Article>4</Article></Modification>)"
       R"(<Suppression entite="Eleve"><Article>3</Article></Suppression></Ligne>)"},
      {"a problem by line number, on a number that has no line: nothing",
       [](TRapportDetaille& R, TNoeudXml) {
         // The field has no value on this line yet, so its element is created with an empty one to
         // hold the problem.
         R.AjouterValeurLigneLue(1, u"Nom", SEI_Modification, u"m");
         R.AjouterValeurLigneLue(99, u"Nom", SEI_Modification, u"m");
       },
       R"(<Ligne numero="1" erreur="1"><Texte>t</Texte><Champ nom="Nom" Valeur=""><Erreur>m</Erreur>)"
       R"(<Solution>1</Solution></Champ></Ligne>)"},
  };
  for (const TCasEnregistrement& K : Cas) {
    // Context and report are new for each case, so lines, sort values and pending modified fields
    // cannot pass from one case to the next.
    TContexteRapport C;
    TRapportDetaille R;
    R.DefinitionTable(COrigineRapportTexte, &C.FSource, C.FVue, C.FCorresp);
    // The line is created while the arguments are evaluated, so it already exists when the case
    // starts recording.
    K.Enregistrer(R, R.AjouterLigneLue(1, u"t"));
    const TDocumentXml D = Document(R);
    const TNoeudXml Ligne = D.Racine().SelectionnerElement(u"Lecture/Ligne");
    std::string Ecrit = Ligne.VersOctets();
    // The indentation of the document's writing removed.
    std::string Compact;
    // Drops each line break together with the blanks that follow it. Blanks elsewhere remain,
    // which the case with a blank correction relies on: its single space inside Corrigee must
    // survive.
    for (size_t I = 0; I < Ecrit.size(); ++I) {
      if (Ecrit[I] == '\n') {
        while (I + 1 < Ecrit.size() && Ecrit[I + 1] == ' ') ++I;
        continue;
      }
      Compact += Ecrit[I];
    }
    // The case's name is added to the failure message, since all the cases share this one
    // assertion.
    EXPECT_EQ(Compact, K.Ligne) << K.Nom;
  }
}

// A preview's view as the report reads it: its kind of source and its text settings.
struct TVueApercuEssai {
  // The type has no base class: DefinitionTable works with it through these two methods alone. The
  // value 1 is the kind of source that the report names "Copier/Coller".
  Byte TypeSource() const { return 1; }
  const TViewSourceImportTxt* GetViewSourceTxt() const { return FSource; }
  const TViewSourceImportTxt* FSource;
};

TEST(RapportDetailleEcriture, SourcesSansReglagesTexte) {
  TContexteRapport C;
  {
    TRapportDetaille R;
    // Here the kind and the text settings come from the view instead of being passed separately.
    // The settings exist, so the number of source columns is still written.
    R.DefinitionTable(TVueApercuEssai{&C.FSource}, C.FVue, C.FCorresp);
    const TDocumentXml D = Document(R);
    EXPECT_EQ(D.Racine().SelectionnerElement(u"Parametres/Fichier_source").Texte(), u"Copier/Coller");
    EXPECT_EQ(D.Racine().SelectionnerElement(u"Parametres/Nb_champs_source").Texte(), u"4");
  }
  {
    TRapportDetaille R;
    // Without text settings the header leaves out the header lines, the separator and both field
    // counts, but keeps an element for the source file.
    R.DefinitionTable(4, nullptr, C.FVue, C.FCorresp);
    R.DefinirEntitePrincipale(u"Eleve", u"E");
    const TDocumentXml D = Document(R);
    std::vector<String> Noms;
    // Collects the child elements in document order, so the comparison covers their order as well
    // as their presence.
    for (const TNoeudXml& N : D.Racine().SelectionnerElements(u"Parametres/*")) Noms.push_back(N.Nom());
    EXPECT_EQ(Noms, (std::vector<String>{u"Origine", u"Fichier_source", u"Entite_principale"}));
    EXPECT_EQ(D.Racine().SelectionnerElements(u"Associations/Champ").size(), 2u) << "the mapping is written for every kind";
  }
}

// Each recording method is called too early here: none may fail, and none may leave anything
// behind.
TEST(RapportDetailleEcriture, AvantLaDefinitionRienNEstEnregistre) {
  TContexteRapport C;
  TRapportDetaille R;
  // The line comes back as a null node, which callers can test with EstNul.
  EXPECT_TRUE(R.AjouterLigneLue(1, u"a").EstNul());
  R.DefinirEntitePrincipale(u"Eleve", u"E");
  R.AjouterCreationEntite(u"Eleve", 3, {u"Nom", u"a"});
  R.AjouterValeurLigneLue(1, u"Nom", SEI_PasDeSolution, u"m");
  // Without a definition there is no document, and its text is empty rather than an empty Import
  // element.
  EXPECT_EQ(R.VersOctets(), "");
  EXPECT_EQ(R.NomEntite, u"") << "the entity is not defined without a document";

  // Defined, with a line: an entity recorded for the line added last.
  R.DefinitionTable(COrigineRapportTexte, &C.FSource, C.FVue, C.FCorresp);
  R.AjouterCreationEntite(u"Eleve", 3, {u"Nom", u"a"});  // no line yet: nothing
  // Lecture has no child at all: the entity recorded without a line was dropped, not kept for a
  // later line.
  EXPECT_TRUE(Document(R).Racine().SelectionnerElement(u"Lecture/*").EstNul());
}

TEST(RapportDetailleEcriture, UnRapportSansEntitePrincipaleNEstPasEcrit) {
  TContexteRapport C;
  TRapportDetaille R;
  R.DefinitionTable(COrigineRapportTexte, &C.FSource, C.FVue, C.FCorresp);
  DossierTemporaire Dossier;
  // The result is true although no file is made, so it does not tell a caller that a file exists.
  EXPECT_TRUE(R.EnregistrerRapport(Dossier.Fichier("r.xml")));
  EXPECT_FALSE(std::filesystem::exists(Dossier.Chemin() / "r.xml"));
  // A folder that does not exist: the failure is raised.
  R.DefinirEntitePrincipale(u"Eleve", u"E");
  // The main entity has to be defined before this call, otherwise the report would be skipped as
  // above and the missing folder never noticed. The folder is not created on the way.
  EXPECT_THROW(R.EnregistrerRapport(Dossier.Fichier("absent/r.xml")), Exception);
}

// Each refused file leaves the restore false.
TEST(RapportDetailleEcriture, FichiersRefuses) {
  DossierTemporaire Dossier;
  // Each text has one reason to be refused. The last two have a sound structure and fail only on a
  // number that does not read.
  const std::vector<std::pair<const char*, std::string>> Fichiers = {
      {"pas du XML", "<Import><Lecture>"},
      {"une autre racine", "<Rapport><Lecture/></Rapport>"},
      {"sans Lecture", "<Import/>"},
      {"une DOCTYPE", "<!DOCTYPE Import [<!ENTITY e \"x\">]><Import><Lecture/></Import>"},
      {"un numero non entier", R"(<Import><Lecture><Ligne numero="x" erreur="0"/></Lecture></Import>)"},
      {"un niveau non entier",
       R"(<Import><Lecture><Ligne numero="1" erreur="0"><Creation entite="A" niveau="deux"><Article>1</Article></Creation></Ligne></Lecture></Import>)"},
  };
  for (const auto& [Cas, Contenu] : Fichiers) {
    Dossier.Ecrire("f.xml", Contenu);
    // A new report for each file, because a restore works only once per object and an earlier
    // attempt must not decide a later result.
    TRapportDetaille R;
    EXPECT_FALSE(R.RestaurerDepuisFichier(Dossier.Fichier("f.xml"))) << Cas;
  }
  TRapportDetaille R;
  // A file that does not exist gives false like the refused ones, whereas saving into a folder
  // that does not exist throws.
  EXPECT_FALSE(R.RestaurerDepuisFichier(Dossier.Fichier("absent.xml")));

  // The lowest level there is reads as a shown row of level 0 or less.
  Dossier.Ecrire("bas.xml", R"(<Import><Lecture><Ligne numero="1" erreur="0"><Creation entite="A" niveau="-2147483648">)"
                            R"(<Article>1</Article><Lien>x</Lien></Creation></Ligne></Lecture></Import>)");
  TRapportDetaille Bas;
  ASSERT_TRUE(Bas.RestaurerDepuisFichier(Dossier.Fichier("bas.xml")));
  // The level is the lowest 32-bit integer, so even subtracting one from it would overflow. The
  // row is still read and counted, under the other creations.
  EXPECT_EQ(Bas.GetNombrePourTypeLigne(tlrCreationAutre, u"A", true), 1);
}

TEST(RapportDetailleEcriture, IdentifiantsMasques) {
  TContexteRapport C;
  TRapportDetaille R;
  R.DefinitionTable(COrigineRapportTexte, &C.FSource, C.FVue, C.FCorresp);
  R.DefinirEntitePrincipale(u"Eleve", u"E");
  // The password column quoted, with the separator inside; the unmapped columns as they are.
  TNoeudXml L = R.AjouterLigneLue(1, u"Nom;\"x;y\";\"se;cret\";fin");
  // The message quotes the value, so the value is masked inside it while the words around it stay.
  // The correction is masked as a whole.
  R.AjouterValeurLigneLue(L, u"MDP", u"se;cret", SEI_Modification, u"Valeur se;cret trop longue", u"se;c");
  // This path is in no column of the mapping: it is the field's name that gets the value masked.
  R.AjouterValeurLigneLue(L, u"Responsable~UID", u"jdupont");
  // MDP and Login are masked by their names, while Nom stays readable in the same list.
  R.AjouterCreationEntite(u"Eleve", 3, {u"MDP", u"se;cret", u"Login", u"jdupont", u"Nom", u"Nom"});
  R.AjouterLigneLue(2, u"Nom;;;fin");  // an empty password stays empty
  const std::string Ecrit = R.VersOctets();
  // Searches for the end of the password only: had the quoted column been cut at its inner
  // separator, this half would remain in the text.
  EXPECT_EQ(Ecrit.find("cret"), std::string::npos) << Ecrit;
  // One search covers two places, the value read under UID and the Login of the created record.
  EXPECT_EQ(Ecrit.find("jdupont"), std::string::npos) << Ecrit;
  EXPECT_NE(Ecrit.find("<Texte>Nom;\"x;y\";********;fin</Texte>"), std::string::npos) << Ecrit;
  EXPECT_NE(Ecrit.find("<Erreur>Valeur ******** trop longue</Erreur>"), std::string::npos) << Ecrit;
  EXPECT_NE(Ecrit.find("<Corrigee>********</Corrigee>"), std::string::npos) << Ecrit;
  EXPECT_NE(Ecrit.find("<Texte>Nom;;;fin</Texte>"), std::string::npos) << Ecrit;
  EXPECT_NE(Ecrit.find(R"(<Champ nom="Login" Valeur="********"/>)"), std::string::npos) << Ecrit;

  // A source without text settings: the whole line masked once a credential is mapped.
  TRapportDetaille S;
  // Without settings there is no separator to find the password's column by, so nothing of the
  // line can be shown.
  S.DefinitionTable(4, nullptr, C.FVue, C.FCorresp);
  S.AjouterLigneLue(1, u"a|secret");
  EXPECT_EQ(Document(S).Racine().SelectionnerElement(u"Lecture/Ligne/Texte").Texte(), u"********");
}

TEST(RapportDetailleEcriture, TextesQueXmlNePeutTenir) {
  TContexteRapport C;
  TRapportDetaille R;
  R.DefinitionTable(COrigineRapportTexte, &C.FSource, C.FVue, C.FCorresp);
  R.DefinirEntitePrincipale(u"Eleve", u"E");
  // A control character and a lone surrogate, neither of which XML 1.0 can hold, together with
  // markup characters that it can hold once escaped. There is no separator in the text, so the
  // password column is not reached and nothing is masked.
  const String Hostile = String(u"a") + char16_t(1) + u"b" + char16_t(0xD800) + u"<&\"";
  TNoeudXml L = R.AjouterLigneLue(1, Hostile);
  R.AjouterValeurLigneLue(L, u"Nom", Hostile, SEI_Modification, Hostile, Hostile);
  // Parsing the document again is itself a check: one forbidden character left in it would make it
  // malformed.
  const TDocumentXml D = Document(R);
  // Each forbidden character becomes one U+FFFD, so the text keeps its length, and the markup
  // characters come back unchanged.
  const String Attendu = String(u"a") + char16_t(0xFFFD) + u"b" + char16_t(0xFFFD) + u"<&\"";
  EXPECT_EQ(D.Racine().SelectionnerElement(u"Lecture/Ligne/Texte").Texte(), Attendu);
  // The attribute is checked besides the element text because a quotation mark needs escaping
  // there.
  EXPECT_EQ(D.Racine().SelectionnerElement(u"Lecture/Ligne/Champ").Attribut(u"Valeur"), Attendu);
}

}  // namespace
}  // namespace qv::essai
