// Older single base files written by the test writers (the header with the older version, the
// parameters in that version's order and forms, each table in the layout the version picks),
// opened from disk by this product's stored base with its services and converted.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <map>
#include <set>
#include <memory>

#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/school/services/core/AideNotesAnciennes.h"
#include "tests/support/school/stored/people/AideBaseMonoFichierAncienne.h"
#include "tests/support/school/stored/people/AideParametresAnciensDor.h"
#include "tests/support/store/AideStore.h"
#include "tests/support/store/OctetsBloc.h"
#include "core/base/Unicode.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/stored/people/NetTableDor_RelationEleveResponsable.h"
#include "school/stored/people/NetTableDor_Responsable.h"
#include "school/stored/teaching/NetTableDor_Classe.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "school/stored/assessment/NetTableDor_MaquetteReleve.h"
#include "school/stored/people/NetTableVlt_InfosProfesseur.h"
#include "school/stored/lists/NetTableDor_Niveau.h"
#include "school/stored/people/NetTableDor_Authentifiant.h"
#include "school/stored/people/NetTableDor_AutorisationProfesseur.h"
#include "school/stored/lists/NetTableDor_Coordonnees.h"
#include "school/stored/people/NetTableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

const std::string cIdentifiant = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";

// The parameters of a base of the timetabling product at AVersion.
TParametresAnciensEssai ParametresKRT(std::array<Byte, 4> AVersion) {
  TParametresAnciensEssai P;
  P.Produit = PQV_KRT;
  P.Version = AVersion;
  return P;
}

// The rows of the tables the whole-base fixtures write, each as a text (its names and the names
// of what it names), sorted.
using TLignes = std::multiset<std::string>;
TLignes Lignes(TBaseXiVlt& X, const std::string& ATable) {
  TLignes R;
  const auto Chaque = [&](auto& ATable, auto AEnTexte) {
    for (const Cardinal N : ATable.ListeNumeros()) R.insert(StringVersUtf8(AEnTexte(ATable.Lire(N))));
  };
  auto& Niveaux = *X.Table<TXiNiveau>();
  auto& Eleves = *X.Table<TXiEleve>();
  auto& Responsables = *X.Table<TXiResponsable>();
  if (ATable == "TXiNiveau")
    Chaque(Niveaux, [](const TypeNiveau& N) { return N.Libelle; });
  else if (ATable == "TXiClasse")
    Chaque(*X.Table<TXiClasse>(), [&](const TypeClasse& C) {
      return C.Nom + u" / " + (C.NumeroNiveau ? Niveaux.Lire(C.NumeroNiveau).Libelle : String());
    });
  else if (ATable == "TXiEleve")
    Chaque(Eleves, [](const TypeEleve& E) { return E.Nom + u" " + E.Prenom; });
  else if (ATable == "TXiResponsable")
    Chaque(Responsables, [](const TypeResponsable& P) { return P.Nom + u" " + P.Prenoms; });
  else if (ATable == "TXiRelationEleveResponsable")
    Chaque(*X.Table<TXiRelationEleveResponsable>(), [&](const TypeRelationEleveResponsable& L) {
      return Eleves.Lire(L.NumeroEleve).Prenom + u" -> " + Responsables.Lire(L.NumeroResponsable).Prenoms + u" " +
             IntToStr(Integer(L.ResponsableLegal));
    });
  else if (ATable == "TXiProfesseur")
    Chaque(*X.Table<TXiProfesseur>(), [](const TypeProfesseur& P) { return P.Nom + u" " + P.Prenom; });
  else
    throw std::logic_error("no rows of " + ATable);
  return R;
}

class BasesMonoFichierAnciennes : public EssaiBasesAnciennes {
 protected:
  using TRemplissage = std::function<void(TEcrivainBaseMonoFichierAncienne&)>;

  void TearDown() override {
    FNeuve.reset();
    FCopie.reset();
    FBase.reset();
    EssaiBasesAnciennes::TearDown();
  }

  // The single file of a base of P's product and version, its parameters those of P, holding
  // the records ARemplir adds.
  static TBytes OctetsBase(const TParametresAnciensEssai& P, const TRemplissage& ARemplir = {}) {
    TBaseAncienneEssai Ecriture;
    TEcrivainBaseMonoFichierAncienne E(*Ecriture.Net, P.Produit, {P.Version.begin(), P.Version.end()});
    if (ARemplir) ARemplir(E);
    return E.Octets(P.Produit == PQV_KRT ? CSignatureKRTMonoFichierEssai : CSignatureVLTMonoFichier,
                    OctetsParametresAnciens(P), cIdentifiant);
  }

  // That base written at FNom and opened in FBase: the opening's message, empty when loaded.
  std::string Ouvrir(const TParametresAnciensEssai& P, const TRemplissage& ARemplir = {}) {
    EcrireOctetsFichier(FNom, OctetsBase(P, ARemplir));
    FBase = std::make_unique<TBaseAncienneEssai>();
    return StringVersUtf8(FBase->Ouvrir(FNom));
  }

  // FBase saved in the current layout and opened again (FCopie): what went wrong, empty when
  // every current table of the copy holds what was converted.
  std::string EnregistrerEtRouvrir(bool AEditionProfesseur = false) {
    FCopie = std::make_unique<TBaseAncienneEssai>(AEditionProfesseur);
    return EcartsCopieEnregistree(*FBase, FDossier.Fichier("copie.vlt"), *FCopie);
  }

  // A new base of the program's version (a teacher edition's when AEditionProfesseur), made once.
  TBaseAncienneEssai& Neuve(bool AEditionProfesseur = false) {
    if (!FNeuve) FNeuve = BaseNeuve(FDossier.Fichier("nouvelle.vlt"), AEditionProfesseur);
    return *FNeuve;
  }

  // Each table of AAjoutees holds in FBase a new base's rows and those given (the records the
  // fixture wrote, converted), nothing else.
  void ComparerLignes(const std::map<std::string, TLignes>& AAjoutees) {
    for (const auto& [Table, Ajoutees] : AAjoutees) {
      TLignes Attendues = Lignes(*Neuve().Xi, Table);
      Attendues.insert(Ajoutees.begin(), Ajoutees.end());
      EXPECT_EQ(Lignes(*FBase->Xi, Table), Attendues) << Table;
    }
  }

  std::unique_ptr<TBaseAncienneEssai> FBase, FCopie, FNeuve;
};

// A base of 11.5 of this product: its parameters in the order of 11 ("KRT" with its grid group,
// "IET" with the establishment's identity, the older names "CFG", "TPS", "LIBH", "IDN").
TEST_F(BasesMonoFichierAnciennes, UneBase11LitSesParametresDansLOrdreDe11) {
  const TParametresAnciensEssai P;
  ASSERT_EQ(Ouvrir(P), "");
  EXPECT_EQ(VersionEnChaine(FBase->Net->GetVersionOrigine(), u"."), u"11.5.0.0");
  TBaseXiVlt& X = *FBase->Xi;
  EXPECT_EQ(X.Parametres<TParametresAnnee>()->GetAnneeScolaire(), P.AnneeScolaire);
  EXPECT_EQ(X.Parametres<TParametresPropriete>()->GetNomBase(), P.NomBase);
  EXPECT_EQ(X.Parametres<TParametresPropriete>()->GetIdentificateurBase(), P.Identificateur);
  EXPECT_EQ(X.Parametres<TParametresContact>()->GetIndicatifTelephonique(), P.Contact);
  const auto& G = *X.Parametres<TParametresGrille>();
  EXPECT_EQ(G.GetPlacesParSequence(), P.PlacesParSequence);
  EXPECT_EQ(G.GetSequencesParJour(), P.SequencesParJour);
  EXPECT_EQ(X.Parametres<TParametresLibelle>()->GetHeure(0, P.PlaceLibelle), P.HeureLibelle);

  // The establishment of "IET" created beside the built-in one, its town set once the base is read.
  auto& Etablissements = *X.Table<TXiEtablissement>();
  std::vector<TypeEtablissement> Trouves;
  for (const Cardinal N : Etablissements.ListeNumeros())
    if (Etablissements.Lire(N).NumeroRNE == u"0690001A") Trouves.push_back(Etablissements.Lire(N));
  ASSERT_EQ(Trouves.size(), 1u);
  const TypeEtablissement& E = Trouves.front();
  EXPECT_EQ(E.Nom, u"Collège Victor Hugo");
  ASSERT_NE(E.NumeroCoordonnees, 0u);
  const TypeCoordonnees Adresse = X.Table<TXiCoordonnees>()->Lire(E.NumeroCoordonnees);
  EXPECT_EQ(Adresse.CodePostal, u"69003");
  ASSERT_NE(Adresse.NumeroVille, 0u);
  EXPECT_EQ(X.Table<TXiVille>()->Lire(Adresse.NumeroVille).Libelle, u"Lyon");
}

// Bases of the timetabling product at 15.2 and 18.0: their parameters in the current order (the
// older orders are this product's), each block in that product's form (the grid in "GRL" without
// its last field, the weeks in "ANNEE" with the survey data, the printing alarm in "PCF", the
// seven dropped texts of "LIBL" below 16.0.2, "PROP" with its identity card and origin from
// 16.0.2, "PTA" with raw exports below 16, "SIT" in 40 raw bytes below 16).
TEST_F(BasesMonoFichierAnciennes, UneBaseKRTLitSesParametresDansLOrdreCourant) {
  for (const std::array<Byte, 4> Version : {std::array<Byte, 4>{15, 2, 0, 0}, std::array<Byte, 4>{18, 0, 0, 0}}) {
    SCOPED_TRACE(int(Version[0]));
    TParametresAnciensEssai P = ParametresKRT(Version);
    P.PlacesParSequence = 2;
    P.SequencesParJour = 10;
    ASSERT_EQ(Ouvrir(P), "");
    EXPECT_EQ(FBase->Net->GetProduitOrigine(), PQV_KRT);
    TBaseXiVlt& X = *FBase->Xi;
    EXPECT_EQ(X.Parametres<TParametresAnnee>()->GetAnneeScolaire(), P.AnneeScolaire);
    EXPECT_EQ(X.Parametres<TParametresContact>()->GetIndicatifTelephonique(), P.Contact);
    const auto& G = *X.Parametres<TParametresGrille>();
    EXPECT_EQ(G.GetPlacesParSequence(), P.PlacesParSequence);
    EXPECT_EQ(G.GetSequencesParJour(), P.SequencesParJour);
    EXPECT_EQ(X.Parametres<TParametresLibelle>()->GetHeure(0, P.PlaceLibelle), P.HeureLibelle);
    EXPECT_EQ(X.Parametres<TParametresTachesAuto>()->GetParametresExportVT(true).HeureExport, 30u);
    if (Version[0] < 16) {
      EXPECT_EQ(X.Parametres<qv::TParametresSite>()->GetMaxChangementsEleves(), 4u);
    }
    // The weeks of "ANNEE", which a base of this product below 20 takes from its "KRT" block.
    Int64 SemainesA = 0;
    for (Integer S = 1; S <= 52; ++S)
      if (P.SemaineA(S)) SemainesA |= Int64(1) << S;
    EXPECT_EQ(X.Parametres<TParametresAnnee>()->GetDomaineFrequence(QZ1), TMethodesDomaine::Int64EnDomaine(SemainesA));
  }
}

// The records of a base of this product from 11 to below 12, in their layouts of 11: two classes
// (one gone to the history), a student, a guardian and his link to the student, a teacher.
void EnregistrementsVlt11(TEcrivainBaseMonoFichierAncienne& E) {
  for (const auto& [Ident, Libelle] : {std::pair{31u, u"6e"}, std::pair{32u, u"3e"}}) {
    TypeNetNiveauVLTAvant12_0_0 N{};
    N.Ident = Ident;
    N.Libelle.Affecter(Libelle);
    N.Modifiable = true;
    E.Ajouter<TNetNiveauVLTAvant12_0_0>(u"NIVEAU", N);
  }
  TypeNetMaquetteReleveAvant12_0_0 Maquette{};
  Maquette.Ident = 21;
  Maquette.Libelle.Affecter(u"Relevé");
  E.Ajouter<TNetMaquetteReleveAvant12_0_0>(u"MAQUETTERELEVE", Maquette);
  for (const auto& [Ident, Nom, Niveau, Historique] :
       {std::tuple{5u, u"6A", 31u, false}, std::tuple{6u, u"3Z", 32u, true}}) {
    TypeNetClasseVLTAvant12_0_0 C{};
    C.Ident = Ident;
    C.IdentNiveau = Niveau;
    C.IdentMaquetteReleve = 21;
    C.Nom.Affecter(Nom);
    C.GenreNotation = static_cast<Byte>(Trimestrielle);
    C.Historique = Historique;
    E.Ajouter<TNetClasseVLTAvant12_0_0>(u"CLASSE", C);
  }
  TypeNetEleveVLTAvant12_0_0 L{};
  L.Ident = 41;
  L.Nom.Affecter(u"Roux");
  L.Prenom.Affecter(u"Hélène");
  L.Adresse1.Affecter(u"12 rue Garibaldi");
  L.CodePostal.Affecter(u"69006");
  L.Ville.Affecter(u"Lyon");
  L.Email.Affecter(u"helene.roux@example.org");
  L.IdentClasseAnneePrecedente = 5;
  E.Ajouter<TNetEleveVLTAvant12_0_0>(u"ELEVE", L);
  TypeNetResponsableVLTAvant12_0_0 R{};
  R.Ident = 61;
  R.Nom.Affecter(u"Roux");
  R.Prenoms.Affecter(u"Paul");
  R.Adresse1.Affecter(u"12 rue Garibaldi");
  R.CodePostal.Affecter(u"69006");
  R.Ville.Affecter(u"Lyon");
  R.Email.Affecter(u"paul.roux@example.org");
  R.EmailAutorise = true;
  R.Login.SetValeur(u"proux");
  R.LoginENT.SetValeur(u"");
  R.LoginCAS.SetValeur(u"");
  R.NbEnfantsACharge = 2;
  E.Ajouter<TNetResponsableVLTAvant12_0_0>(u"RESPONSABLE", R);
  TypeNetRelationEleveResponsableVltAvant1200 Lien{};
  Lien.Ident = 81;
  Lien.IdentEleve = 41;
  Lien.IdentResponsable = 61;
  Lien.DestinataireBulletin = true;
  Lien.DestinataireCourrier = true;
  Lien.ResponsableLegal = 1;
  E.Ajouter<TNetRelationEleveResponsableVltAvant1200>(u"RELATIONELEVERESPONSABLE", Lien);
  // The teacher's details (its logins) in the older table, which his record names (and which
  // such a base held before its teachers).
  E.Devant(u"INFOSPROFESSEUR", u"PROFESSEUR");
  TypeNetInfosProfesseurVLTAvant12_0_0 Infos{};
  Infos.Ident = 51;
  Infos.Login.SetValeur(u"mcurie");
  Infos.LoginENT.SetValeur(u"mcurie.ent");
  Infos.LoginCAS.SetValeur(u"");
  E.Ajouter<TNetInfosProfesseurVLTAvant12_0_0>(u"INFOSPROFESSEUR", Infos);
  TypeNetProfesseurVLTAvant12_0_0 P{};
  P.Ident = 71;
  P.Nom.Affecter(u"Curie");
  P.Prenom.Affecter(u"Marie");
  P.IdentInfosProfesseur = 51;
  E.Ajouter<TNetProfesseurVLTAvant12_0_0>(u"PROFESSEUR", P);
}

// The article of ATable whose ident is AIdent.
template <class TTable>
auto ArticleDIdent(TTable& ATable, Cardinal AIdent) {
  const Cardinal N = ATable.NumeroDeIdent(AIdent);
  if (N == 0) throw Exception(u"pas d'article d'ident " + IntToStr(Integer(AIdent)));
  return ATable.Lire(N);
}

// A whole base of 11.5: each record converted (the class gone to the history becomes a history
// class with its level, the student's and guardian's addresses and logins become articles of
// their own, the teacher takes his logins from the older details table), every other table
// holding what a new base of the program's version holds; the base saved in the current layout
// and opened again holds the same.
TEST_F(BasesMonoFichierAnciennes, UneBase11OuverteEtConvertieTableParTable) {
  ASSERT_EQ(Ouvrir({}, EnregistrementsVlt11), "");
  TBaseXiVlt& X = *FBase->Xi;
  auto& Niveaux = *X.Table<TXiNiveau>();
  const TypeClasse Classe = ArticleDIdent(*X.Table<TXiClasse>(), 5);
  EXPECT_EQ(Classe.Nom, u"6A");
  EXPECT_EQ(Niveaux.Lire(Classe.NumeroNiveau).Libelle, u"6e");
  auto& Historiques = *X.Table<TXiClasseHistorique>();
  ASSERT_EQ(Historiques.NombreArticles(), 1u);
  const TypeClasseHistorique Partie = Historiques.Lire(Historiques.ListeNumeros().front());
  EXPECT_EQ(Partie.Nom, u"3Z");
  EXPECT_EQ(Niveaux.Lire(Partie.NumeroNiveau).Libelle, u"3e");
  for (const Cardinal N : X.Table<TXiClasse>()->ListeNumeros()) EXPECT_NE(X.Table<TXiClasse>()->Lire(N).Nom, u"3Z");

  auto& Coordonnees = *X.Table<TXiCoordonnees>();
  auto& Logins = *X.Table<TXiAuthentifiant>();
  const TypeEleve Eleve = ArticleDIdent(*X.Table<TXiEleve>(), 41);
  EXPECT_EQ(Eleve.Nom, u"Roux");
  EXPECT_EQ(Eleve.Prenom, u"Hélène");
  const TypeCoordonnees AdresseEleve = Coordonnees.Lire(Eleve.NumeroCoordonnees);
  EXPECT_EQ(AdresseEleve.Adresse1, u"12 rue Garibaldi");
  EXPECT_EQ(AdresseEleve.Email, u"helene.roux@example.org");
  EXPECT_EQ(X.Table<TXiVille>()->Lire(AdresseEleve.NumeroVille).Libelle, u"Lyon");
  const TypeResponsable Responsable = ArticleDIdent(*X.Table<TXiResponsable>(), 61);
  EXPECT_EQ(Responsable.Prenoms, u"Paul");
  EXPECT_EQ(Logins.Lire(Responsable.NumeroAuthentifiant).Login.GetValeur(), u"PROUX");
  EXPECT_EQ(Coordonnees.Lire(Responsable.NumeroCoordonnees).CodePostal, u"69006");
  const TypeRelationEleveResponsable Lien = ArticleDIdent(*X.Table<TXiRelationEleveResponsable>(), 81);
  EXPECT_EQ(Lien.NumeroEleve, X.Table<TXiEleve>()->NumeroDeIdent(41));
  EXPECT_EQ(Lien.NumeroResponsable, X.Table<TXiResponsable>()->NumeroDeIdent(61));
  EXPECT_EQ(Lien.ResponsableLegal, 1u);
  // The link's mail flag is the student's information and, through the guardians' service, the
  // guardian's general information.
  EXPECT_TRUE(Lien.DestinataireInfosEleve);
  EXPECT_TRUE(ArticleDIdent(*X.Table<TXiResponsable>(), 61).DestinataireInfosGenerales);
  const TypeProfesseur Professeur = ArticleDIdent(*X.Table<TXiProfesseur>(), 71);
  EXPECT_EQ(Professeur.Nom + u" " + Professeur.Prenom, u"Curie Marie");
  EXPECT_EQ(Logins.Lire(Professeur.NumeroAuthentifiant).Login.GetValeur(), u"MCURIE");

  // The built-in empty link, made once the alternations and periods the base lacked have theirs.
  auto& Liens = *X.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  EXPECT_NE(Liens.NumeroRelationParDefaut(), 0u);
  EXPECT_EQ(Liens.NumeroRelationParDefaut(), Liens.LienRelationParOrigine(OCRAPCC_Vide));

  ComparerLignes({{"TXiNiveau", {"6e", "3e"}},
                  {"TXiClasse", {"6A / 6e"}},
                  {"TXiEleve", {"Roux Hélène"}},
                  {"TXiResponsable", {"Roux Paul"}},
                  {"TXiRelationEleveResponsable", {"Hélène -> Paul 1"}},
                  {"TXiProfesseur", {"Curie Marie"}}});
  std::map<std::string, Cardinal> Attendus = Neuve().Nombres();
  for (const char* T : {"TXiNiveau", "TXiClasse", "TXiClasseHistorique", "TXiContraintesClasse", "TXiEleve",
                        "TXiResponsable", "TXiRelationEleveResponsable", "TXiProfesseur", "TXiContraintesProfesseur",
                        "TXiMaquetteReleve", "TXiEtablissement", "TXiVille", "TXiNiveau"})
    ++Attendus[T];
  Attendus["TXiAuthentifiant"] += 7;  // the student's and the guardian's two each, the teacher's three
  Attendus["TXiCoordonnees"] += 3;  // the establishment's, the student's, the guardian's
  Attendus["TXiRelationPersonnelRessource"] += 5;  // each built-in staff member's link to the new class
  std::map<std::string, Cardinal> Lus = FBase->Nombres();
  for (const auto& [Table, Nombre] : Attendus) EXPECT_EQ(Lus[Table], Nombre) << Table;
  EXPECT_EQ(EnregistrerEtRouvrir(), "");
}

// A class gone to the history without a level cannot be a history class (their level is
// required): it stays among the classes with its constraints, and, an opening keeping none of
// the read's errors, the journal names it.
TEST_F(BasesMonoFichierAnciennes, UneClasseHistoriqueSansNiveauResteEtEstJournalisee) {
  TJournauxEssaiPublies Journal;
  ASSERT_EQ(Ouvrir({}, [](TEcrivainBaseMonoFichierAncienne& E) {
              TypeNetClasseVLTAvant12_0_0 C{};
              C.Ident = 7;
              C.Nom.Affecter(u"2B");
              C.GenreNotation = static_cast<Byte>(Trimestrielle);
              C.Historique = true;
              E.Ajouter<TNetClasseVLTAvant12_0_0>(u"CLASSE", C);
            }),
            "");
  const TypeClasse Classe = ArticleDIdent(*FBase->Xi->Table<TXiClasse>(), 7);
  EXPECT_EQ(Classe.Nom, u"2B");
  EXPECT_NE(Classe.NumeroContraintes, 0u);
  EXPECT_EQ(FBase->Xi->Table<TXiClasseHistorique>()->NombreArticles(), 0u);
  std::vector<std::string> Anomalies;
  for (const String& Entree : Journal->FEntrees)
    if (StringVersUtf8(Entree).find("Classe historique") != std::string::npos) Anomalies.push_back(StringVersUtf8(Entree));
  ASSERT_EQ(Anomalies.size(), 1u);
  EXPECT_EQ(Anomalies.front().rfind("Base|Anomalie|Classe historique non créée : 2B|Table CLASSE, article d'ident 7 gardé parmi les classes", 0), 0u)
      << Anomalies.front();
}

// The records of a base of the timetabling product below 16, in their layouts (no canaries,
// field by field): a level, a class, a student and a guardian with their addresses inline, the
// student's record of his guardians, a teacher.
void EnregistrementsKRT15(TEcrivainBaseMonoFichierAncienne& E) {
  TypeNetNiveauKRTAvant1600 N{};
  N.Ident = 31;
  N.Libelle.Affecter(u"6e");
  E.Ajouter<TNetNiveauKRTAvant1600>(u"NIVEAU", N);
  TypeNetClasseKRTAvant1600 C{};
  C.Ident = 5;
  C.Nom.Affecter(u"6A");
  C.IdentNiveau = 31;
  E.Ajouter<TNetClasseKRTAvant1600>(u"CLASSE", C);
  TypeNetEleveKRTAvant1600 L{};
  L.Ident = 41;
  L.Nom.Affecter(u"Roux");
  L.Prenom.Affecter(u"Hélène");
  L.EMail.Affecter(u"helene.roux@example.org");
  L.Adresse1.Affecter(u"12 rue Garibaldi");
  L.CodePostal.Affecter(u"69006");
  E.Ajouter<TNetEleveKRTAvant1600>(u"ELEVE", L);
  TypeNetResponsableKRTAvant1600 R{};
  R.Ident = 61;
  R.Nom.Affecter(u"Roux");
  R.Prenoms.Affecter(u"Paul");
  R.Adresse1.Affecter(u"12 rue Garibaldi");
  R.CodePostal.Affecter(u"69006");
  R.EMail.Affecter(u"paul.roux@example.org");
  E.Ajouter<TNetResponsableKRTAvant1600>(u"RESPONSABLE", R);
  // Ident, national number, guardian 1 with his kinship and convocation, guardian 2 (none), the
  // student, separate meetings.
  E.AjouterArticle(u"RESPONSABLESELEVE", TOctetsBloc().C(91).C(0).C(61).C(0).B(true).C(0).C(0).B(false).C(41).B(true).Octets());
  TypeNetProfesseurKRTAvant1600 P{};
  P.Ident = 71;
  P.Nom.Affecter(u"Curie");
  P.Prenom.Affecter(u"Marie");
  E.Ajouter<TNetProfesseurKRTAvant1600>(u"PROFESSEUR", P);
}

// A whole base of the timetabling product at 15.2: each record converted (the addresses inline
// become address articles, the student's record of his guardians one link of rank 1 and his
// separate-meetings flag), every other table holding what a new base holds.
TEST_F(BasesMonoFichierAnciennes, UneBaseKRT15OuverteEtConvertieTableParTable) {
  ASSERT_EQ(Ouvrir(ParametresKRT({15, 2, 0, 0}), EnregistrementsKRT15), "");
  TBaseXiVlt& X = *FBase->Xi;
  const TypeClasse Classe = ArticleDIdent(*X.Table<TXiClasse>(), 5);
  EXPECT_EQ(Classe.Nom, u"6A");
  EXPECT_EQ(X.Table<TXiNiveau>()->Lire(Classe.NumeroNiveau).Libelle, u"6e");
  const TypeEleve Eleve = ArticleDIdent(*X.Table<TXiEleve>(), 41);
  EXPECT_EQ(Eleve.Prenom, u"Hélène");
  EXPECT_TRUE(Eleve.RencontresSepareesDesResponsables);
  auto& Coordonnees = *X.Table<TXiCoordonnees>();
  EXPECT_EQ(Coordonnees.Lire(Eleve.NumeroCoordonnees).Email, u"helene.roux@example.org");
  const TypeResponsable Responsable = ArticleDIdent(*X.Table<TXiResponsable>(), 61);
  EXPECT_EQ(Responsable.Prenoms, u"Paul");
  EXPECT_EQ(Coordonnees.Lire(Responsable.NumeroCoordonnees).Adresse1, u"12 rue Garibaldi");
  EXPECT_NE(Responsable.NumeroAuthentifiant, 0u);
  auto& Liens = *X.Table<TXiRelationEleveResponsable>();
  ASSERT_EQ(Liens.NombreArticles(), 1u);
  const TypeRelationEleveResponsable Lien = Liens.Lire(Liens.ListeNumeros().front());
  EXPECT_EQ(Lien.NumeroEleve, X.Table<TXiEleve>()->NumeroDeIdent(41));
  EXPECT_EQ(Lien.NumeroResponsable, X.Table<TXiResponsable>()->NumeroDeIdent(61));
  EXPECT_EQ(Lien.ResponsableLegal, 1u);
  // The teacher takes the first built-in rights profile, made once the teachers are read; then
  // the teachers' built-in ones are made, and, once the base is read, the empty class and the
  // built-in articles that name it.
  auto& Professeurs = *X.Table<TXiProfesseur>();
  const TypeProfesseur Professeur = ArticleDIdent(Professeurs, 71);
  EXPECT_EQ(Professeur.Nom, u"Curie");
  EXPECT_NE(Professeur.NumeroAutorisation, 0u);
  EXPECT_EQ(Professeur.NumeroAutorisation, X.Table<TXiAutorisationProfesseur>()->GetProfilPredefini1());
  EXPECT_NE(Professeurs.NumeroProfesseurVide(), 0u);
  EXPECT_NE(Professeurs.NumeroProfesseurNonDesigne(), 0u);
  EXPECT_NE(X.Table<TXiClasse>()->NumeroClasseVide(), 0u);

  const std::map<std::string, TLignes> LignesKRT = {{"TXiNiveau", {"6e"}},
                                                     {"TXiClasse", {"6A / 6e"}},
                                                     {"TXiEleve", {"Roux Hélène"}},
                                                     {"TXiResponsable", {"Roux Paul"}},
                                                     {"TXiRelationEleveResponsable", {"Hélène -> Paul 1"}},
                                                     {"TXiProfesseur", {"Curie Marie", "- Non encore désigné - "}}};
  ComparerLignes(LignesKRT);
  std::map<std::string, Cardinal> Attendus = Neuve().Nombres();
  for (const char* T : {"TXiNiveau", "TXiClasse", "TXiContraintesClasse", "TXiEleve", "TXiResponsable",
                        "TXiRelationEleveResponsable"})
    ++Attendus[T];
  Attendus["TXiRelationPersonnelRessource"] += 5;  // each built-in staff member's link to the new class
  Attendus["TXiCoordonnees"] += 2;   // the student's and the guardian's
  Attendus["TXiAuthentifiant"] += 10;  // their own and workspace ones, the teachers' three each
  Attendus["TXiProfesseur"] += 2;       // the teacher read and the one not yet designated
  Attendus["TXiContraintesProfesseur"] += 2;
  std::map<std::string, Cardinal> Lus = FBase->Nombres();
  for (const auto& [Table, Nombre] : Attendus) EXPECT_EQ(Lus[Table], Nombre) << Table;
}

// The records of a base of the timetabling product from 16 to below 20: the addresses and login
// records in tables of their own, referred to by ident; the student's record of his guardians
// with its student-information flags.
void EnregistrementsKRT18(TEcrivainBaseMonoFichierAncienne& E) {
  TypeNetNiveauDorvanAvant21_0_0 N{};
  N.Ident = 31;
  N.Libelle = u"6e";
  E.Ajouter<TNetNiveauDorvanAvant21_0_0>(u"NIVEAU", N);
  TypeNetClasseKRTAvantDorvan C{};
  C.Ident = 5;
  C.Nom.Affecter(u"6A");
  C.IdentNiveau = 31;
  E.Ajouter<TNetClasseKRTAvantDorvan>(u"CLASSE", C);
  for (const auto& [Ident, Rue, Email] : {std::tuple{201u, u"12 rue Garibaldi", u"helene.roux@example.org"},
                                          std::tuple{202u, u"14 rue Garibaldi", u"paul.roux@example.org"}}) {
    TypeNetCoordonnees A{};
    A.Ident = Ident;
    A.Adresse1 = Rue;
    A.CodePostal = u"69006";
    A.Email = Email;
    A.EmailAutorise = true;
    E.Ajouter<TNetCoordonnees>(u"COORDONNEES", A);
  }
  for (const auto& [Ident, Genre, Login] : {std::tuple{301u, GAut_Dorvan, u"PROUX"}, std::tuple{302u, GAut_ENT, u"PROUX.ENT"}}) {
    TypeNetAuthentifiant A{};
    A.Ident = Ident;
    A.GenreAuthentifiant = Genre;
    A.GenreConnexion = GConnex_Resp;
    A.Login.SetValeur(Login);
    A.MotDePasse.SetValeur(u"");
    E.Ajouter<TNetAuthentifiant>(u"AUTHENTIFIANT", A);
  }
  TypeNetEleveKRTAvantDorvan L{};
  L.Ident = 41;
  L.Nom.Affecter(u"Roux");
  L.Prenom.Affecter(u"Hélène");
  L.IdentCoordonnees = 201;
  E.Ajouter<TNetEleveKRTAvantDorvan>(u"ELEVE", L);
  TypeNetResponsableKRTAvant2000 R{};
  R.Ident = 61;
  R.Nom = u"Roux";
  R.Prenoms = u"Paul";
  R.IdentAuthentifiant = 301;
  R.IdentAuthentifiantENT = 302;
  R.IdentCoordonnees = 202;
  E.Ajouter<TNetResponsableKRTAvant2000>(u"RESPONSABLE", R);
  // As below 16, then each guardian's student-information flag (the first one's false).
  E.AjouterArticle(u"RESPONSABLESELEVE",
                   TOctetsBloc().Valeur(CanariArticle).C(91).C(0).C(61).C(0).B(true).C(0).C(0).B(false).C(41).B(false)
                       .B(false).B(true).Octets());
  TypeNetAutorisationProfesseurKRTAvant20_0_0 Profil{};
  Profil.Ident = 21;
  Profil.Libelle = u"Enseignants";
  E.Ajouter<TNetAutorisationProfesseurKRTAvant20_0_0>(u"AUTORISATIONPROFESSEUR", Profil);
  TypeNetProfesseurDORAvant20_0_0 P{};
  P.Ident = 71;
  P.IdentAutorisation = 21;
  P.Nom.Affecter(u"Curie");
  P.Prenom.Affecter(u"Marie");
  E.Ajouter<TNetProfesseurDORAvant20_0_0>(u"PROFESSEUR", P);
}

// A whole base of the timetabling product at 18.0: the references to addresses and login records
// resolved, the link taking its student-information flag from the record, the timetabling
// product's built-in teacher not yet designated beside the empty one.
TEST_F(BasesMonoFichierAnciennes, UneBaseKRT18OuverteEtConvertieTableParTable) {
  ASSERT_EQ(Ouvrir(ParametresKRT({18, 0, 0, 0}), EnregistrementsKRT18), "");
  TBaseXiVlt& X = *FBase->Xi;
  const TypeClasse Classe = ArticleDIdent(*X.Table<TXiClasse>(), 5);
  EXPECT_EQ(X.Table<TXiNiveau>()->Lire(Classe.NumeroNiveau).Libelle, u"6e");
  auto& Coordonnees = *X.Table<TXiCoordonnees>();
  const TypeEleve Eleve = ArticleDIdent(*X.Table<TXiEleve>(), 41);
  EXPECT_EQ(Coordonnees.Lire(Eleve.NumeroCoordonnees).Adresse1, u"12 rue Garibaldi");
  const TypeResponsable Responsable = ArticleDIdent(*X.Table<TXiResponsable>(), 61);
  EXPECT_EQ(Coordonnees.Lire(Responsable.NumeroCoordonnees).Email, u"paul.roux@example.org");
  auto& Logins = *X.Table<TXiAuthentifiant>();
  EXPECT_EQ(Logins.Lire(Responsable.NumeroAuthentifiant).Login.GetValeur(), u"PROUX");
  EXPECT_EQ(Logins.Lire(Responsable.NumeroAuthentifiantENT).Login.GetValeur(), u"PROUX.ENT");
  auto& Liens = *X.Table<TXiRelationEleveResponsable>();
  ASSERT_EQ(Liens.NombreArticles(), 1u);
  const TypeRelationEleveResponsable Lien = Liens.Lire(Liens.ListeNumeros().front());
  EXPECT_EQ(Lien.NumeroResponsable, X.Table<TXiResponsable>()->NumeroDeIdent(61));
  EXPECT_EQ(Lien.ResponsableLegal, 1u);
  EXPECT_FALSE(Lien.DestinataireInfosEleve);
  const TypeProfesseur Professeur = ArticleDIdent(*X.Table<TXiProfesseur>(), 71);
  EXPECT_EQ(Professeur.Nom, u"Curie");
  EXPECT_EQ(Professeur.NumeroAutorisation, X.Table<TXiAutorisationProfesseur>()->NumeroDeIdent(21));

  ComparerLignes({{"TXiNiveau", {"6e"}},
                  {"TXiClasse", {"6A / 6e"}},
                  {"TXiEleve", {"Roux Hélène"}},
                  {"TXiResponsable", {"Roux Paul"}},
                  {"TXiRelationEleveResponsable", {"Hélène -> Paul 1"}},
                  {"TXiProfesseur", {"Curie Marie", "- Non encore désigné - "}}});
  std::map<std::string, Cardinal> Attendus = Neuve().Nombres();
  for (const char* T : {"TXiNiveau", "TXiClasse", "TXiEleve", "TXiResponsable", "TXiRelationEleveResponsable",
                        "TXiAutorisationProfesseur"})
    ++Attendus[T];
  Attendus["TXiCoordonnees"] += 2;
  Attendus["TXiProfesseur"] += 2;          // the teacher read and the one not yet designated
  Attendus["TXiContraintesProfesseur"] += 2;
  Attendus["TXiAuthentifiant"] += 7;       // the guardian's two read, the student's and that teacher's made
  std::map<std::string, Cardinal> Lus = FBase->Nombres();
  for (const auto& [Table, Nombre] : Attendus) EXPECT_EQ(Lus[Table], Nombre) << Table;
}

// The base of 11.5 cut short: at the header's bounds, inside and at the end of the parameters,
// around the start of each section holding records, and every 512 bytes: each refused with a
// message, nothing loaded, the file as it was.
TEST_F(BasesMonoFichierAnciennes, UneBase11CoupeeEstRefuseeSansRienChanger) {
  const TBytes Complet = OctetsBase({}, EnregistrementsVlt11);
  const std::string Texte(Complet.begin(), Complet.end());
  std::set<size_t> Tailles = {1, 2, 275, 276, 277, 319, 320, 329, 333, Complet.size() - 1};
  for (size_t T = 512; T < Complet.size(); T += 512) Tailles.insert(T);
  // A section's head: "DATA" and the datum's name, each a counted string.
  const auto Compte = [](const std::string& AChaine) {
    const TBytes O = TOctetsBloc().Chaine(Utf8VersString(AChaine)).Octets();
    return std::string(O.begin(), O.end());
  };
  for (const std::string Nom : {"NIVEAU", "CLASSE", "ELEVE", "RESPONSABLE", "PROFESSEUR"}) {
    const size_t Position = Texte.find(Compte("DATA") + Compte(Nom));
    ASSERT_NE(Position, std::string::npos) << Nom;
    for (const size_t D : {0, 4, 40, 200}) Tailles.insert(Position + D);
  }
  const size_t FinParametres = 320 + 4 + 5 + 4 + OctetsParametresAnciens(TParametresAnciensEssai{}).size();
  for (const size_t D : {1, 2, 9}) Tailles.insert(FinParametres - D);
  Tailles.insert(FinParametres);
  TBaseAncienneEssai Base;
  for (const size_t Taille : Tailles) {
    if (Taille >= Complet.size()) continue;
    SCOPED_TRACE(Taille);
    const TBytes Coupe(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Taille));
    EcrireOctetsFichier(FNom, Coupe);
    EXPECT_NE(StringVersUtf8(Base.Ouvrir(FNom)), "");
    EXPECT_FALSE(Base.Net->EstChargee());
    EXPECT_EQ(FDossier.Lire("ecole.vlt"), std::string(Coupe.begin(), Coupe.end()));
  }
}

// An older teacher edition's file of 40 classes' marks (25 students and 3 tests a class), opened
// by a teacher edition's base: every class, teacher, service, test, student and mark read, each
// mark against its student and test, every other table holding what a new base holds; the base
// converted is saved in the current layout and the copy opens with every table as converted.
TEST_F(BasesMonoFichierAnciennes, UnAncienFichierDeNotesDeQuaranteClassesEstLuEntier) {
  const TTailleNotesAnciennes T;
  {
    TBaseAncienneEssai Ecriture(true);
    EcrireOctetsFichier(FNom, OctetsNotesAnciennes(*Ecriture.Net, T));
  }
  FBase = std::make_unique<TBaseAncienneEssai>(true);
  ASSERT_EQ(StringVersUtf8(FBase->Ouvrir(FNom)), "");
  EXPECT_EQ(VersionEnChaine(FBase->Net->GetVersionOrigine(), u"."), u"10.0.5.0");
  TBaseXiVlt& X = *FBase->Xi;
  auto& Eleves = *X.Table<TXiEleve>();
  auto& Devoirs = *X.Table<TXiDevoir>();
  std::map<std::pair<Cardinal, Cardinal>, TypeNote> Attendues, Lues;
  for (Cardinal C = 0; C < T.Classes; ++C)
    for (Cardinal E = 0; E < T.ElevesParClasse; ++E)
      for (Cardinal D = 0; D < T.DevoirsParClasse; ++D)
        Attendues[{IdentEleveNotes(C, E), IdentDevoirNotes(C, D)}] = static_cast<TypeNote>(NoteEleveNotes(E, D));
  auto& Notes = *X.Table<TXiNoteDEleve>();
  for (const Cardinal N : Notes.ListeNumeros()) {
    const TypeNoteDEleve Note = Notes.Lire(N);
    Lues[{Eleves.Lire(Note.NumeroEleve).Ident, Devoirs.Lire(Note.NumeroDevoir).Ident}] = Note.Note;
  }
  EXPECT_EQ(Lues, Attendues);
  const TypeService Service = ArticleDIdent(*X.Table<TXiService>(), 400 + 7);
  EXPECT_EQ(X.Table<TXiClasse>()->Lire(Service.NumeroClasse).Nom, u"C7");
  const TypeProfesseur Professeur = X.Table<TXiProfesseur>()->Lire(Service.NumeroProfesseur);
  EXPECT_EQ(Professeur.Nom, u"Professeur 7");
  EXPECT_EQ(Professeur.NumeroAutorisation, X.Table<TXiAutorisationProfesseur>()->NumeroDeIdent(800));
  auto& Logins = *X.Table<TXiAuthentifiant>();
  for (const Cardinal Login : {Professeur.NumeroAuthentifiant, Professeur.NumeroAuthentifiantENT,
                               Professeur.NumeroAuthentifiantDastrel})
    EXPECT_TRUE(Login != 0 && Logins.ArticleExiste(Login));
  const TypeEleve Eleve = ArticleDIdent(Eleves, IdentEleveNotes(7, 3));
  EXPECT_TRUE(Eleve.NumeroAuthentifiant != 0 && Logins.ArticleExiste(Eleve.NumeroAuthentifiant));
  EXPECT_EQ(Logins.Lire(Eleve.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(X.Table<TXiNiveau>()->Lire(X.Table<TXiClasse>()->Lire(Service.NumeroClasse).NumeroNiveau).Libelle, u"6e");
  EXPECT_EQ(X.Table<TXiMatiere>()->Lire(Service.NumeroMatiere).Code, u"MATHS");
  EXPECT_EQ(Devoirs.Lire(Devoirs.NumeroDeIdent(IdentDevoirNotes(7, 2))).NumeroService,
            X.Table<TXiService>()->NumeroDeIdent(400 + 7));

  std::map<std::string, TLignes> Ajoutees = {{"TXiNiveau", {"6e"}}};
  for (Cardinal C = 0; C < T.Classes; ++C) {
    const std::string Numero = std::to_string(C);
    Ajoutees["TXiClasse"].insert("C" + Numero + " / 6e");
    Ajoutees["TXiProfesseur"].insert("Professeur " + Numero + " ");
    for (Cardinal E = 0; E < T.ElevesParClasse; ++E) Ajoutees["TXiEleve"].insert("Eleve" + Numero + " N" + std::to_string(E));
  }
  Neuve(true);
  ComparerLignes(Ajoutees);
  std::map<std::string, Cardinal> Attendus = Neuve().Nombres();
  Attendus["TXiClasse"] += T.Classes;
  Attendus["TXiProfesseur"] += T.Classes;
  Attendus["TXiService"] += T.Classes;
  Attendus["TXiDevoir"] += T.Classes * T.DevoirsParClasse;
  Attendus["TXiEleve"] += T.Classes * T.ElevesParClasse;
  Attendus["TXiNoteDEleve"] += T.Classes * T.ElevesParClasse * T.DevoirsParClasse;
  Attendus["TXiMatiere"] += 1;
  for (const char* T : {"TXiNiveau", "TXiMaquetteReleve", "TXiAutorisationProfesseur"}) ++Attendus[T];
  Attendus["TXiContraintesProfesseur"] += T.Classes;
  // The file holds no logins: each teacher's own, workspace and teacher-edition ones, each
  // student's own and workspace ones, made from their names.
  Attendus["TXiAuthentifiant"] += 3 * T.Classes + 2 * T.Classes * T.ElevesParClasse;
  Attendus["TXiContraintesClasse"] += T.Classes;                // each class's constraints record
  Attendus["TXiRelationPersonnelRessource"] += 5 * T.Classes;  // each built-in staff member to each class
  Attendus["TXiRelationPeriodeNotationClasse"] +=
      T.Classes * X.Table<TXiPeriodeNotation>()->NombreArticles();  // each class to each grading period
  Attendus["TXiCoordonnees"] += 1;  // the main establishment's address and town, from the parameters
  Attendus["TXiVille"] += 1;
  std::map<std::string, Cardinal> Lus = FBase->Nombres();
  for (const auto& [Table, Nombre] : Attendus) EXPECT_EQ(Lus[Table], Nombre) << Table;
  EXPECT_EQ(EnregistrerEtRouvrir(true), "");
}

// A small older teacher edition's file (two classes) cut short, after its parameters, inside each
// table's records and every 97 bytes: refused with a message, nothing loaded, the file as it was.
TEST_F(BasesMonoFichierAnciennes, UnAncienFichierDeNotesCoupeEstRefuseSansRienChanger) {
  const TTailleNotesAnciennes T{2, 3, 2};
  TBytes Complet;
  {
    TBaseAncienneEssai Ecriture(true);
    Complet = OctetsNotesAnciennes(*Ecriture.Net, T);
  }
  // The records follow the parameters: 1 subject, then per class its teacher, class, service,
  // tests, students and marks, in the file's order of tables.
  TParametresFixesEssai P;
  P.Version = {10, 0, 5, 0};
  const size_t Donnees = 4 + 64 + OctetsParametresFixes(P, true).size();
  std::set<size_t> Tailles = {1, 4, 13, 68, Donnees - 1, Donnees + 1, Complet.size() - 1};
  for (size_t Taille = Donnees; Taille < Complet.size(); Taille += 97) Tailles.insert(Taille);
  TBaseAncienneEssai Base(true);
  for (const size_t Taille : Tailles) {
    SCOPED_TRACE(Taille);
    const TBytes Coupe(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Taille));
    EcrireOctetsFichier(FNom, Coupe);
    EXPECT_NE(StringVersUtf8(Base.Ouvrir(FNom)), "");
    EXPECT_FALSE(Base.Net->EstChargee());
    EXPECT_EQ(FDossier.Lire("ecole.vlt"), std::string(Coupe.begin(), Coupe.end()));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
