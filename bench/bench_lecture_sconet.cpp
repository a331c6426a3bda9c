// The reading of a SCONET export into staging through the SCONET model, beside libxml2's SAX
// parser alone over the same files and SQLite inserting the same rows, in one run.
//
// The seven files of an export are generated into a temporary folder, in ISO-8859-15 as the
// national exports come (names with "Œ", "Ÿ" and "€" among their accents): a geography of 35,000
// communes, 100 departments and 200 countries; 30 academies of 10 establishments and 20
// establishments outside them; the common data; the nomenclatures; 72 divisions and 40 groups
// with their MEF and division memberships; 2,000 students with last year's schooling, two
// options, a division and a group each, a grant for one in five and 1,800 addresses (one in ten
// shared with a sibling) after them; 3,500 guardians, 4,000 guardian-student links and 2,500
// addresses. Then:
//   (1) the reading into staging: a staging base declaring the model's file kinds and tables in
//       the SCONET import's order, run without transfer (both passes over each file, the report
//       kept, the addresses linked to the students and guardians read before them);
//   (2) libxml2's SAX parser alone over the same files with the same options and blocks, twice a
//       file as the reading parses it (its nodes counted, then its elements by name);
//   (3) SQLite in memory: every staging article as a row of a table of its class (one column a
//       field, the article's number as row id, texts in the staging indexes' order as collation),
//       with the staging tables' indexes made before, inserted in one transaction.
// Checked: the report ends with "Le traitement a réussi." without warning or error, each staging
// table holds as many articles as the files hold article elements (counted by the SAX pass),
// SQLite as many rows, and every student and guardian is linked to his address (in SQLite's
// rows too). Prints the counts, the times and the ratios. In the small mode ("--petit"), 200
// students and 3,500 communes.

#include <libxml/parser.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancPetit.h"
#include "core/base/Unicode.h"
#include "imports/national/BaseDbXML.h"
#include "imports/national/sconet/ArticlesDbSconet.h"
#include "imports/national/sconet/FichiersXMLSconet.h"
#include "tests/support/imports/national/sconet/BaseSconetLecture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The export's files.

// UTF-8 text as ISO-8859-15: the characters of Latin-1 that it keeps, and "€", "Œ", "œ", "Ÿ".
std::string EnIso885915(const std::string& AUtf8) {
  // Decodes one code point at a time and writes one byte for it. "Œ" comes as C5 92: the lead byte
  // gives length 2 and 0x05, the next byte makes (0x05 << 6) | 0x12 = 0x152, and the switch writes
  // BC.
  std::string R;
  R.reserve(AUtf8.size());
  for (size_t I = 0; I < AUtf8.size();) {
    const unsigned char C = static_cast<unsigned char>(AUtf8[I]);
    char32_t Point = C;
    size_t Longueur = 1;
    // The thresholds are tested from the highest down, since a four-byte lead also passes the two
    // lower tests. The mask keeps the payload bits of the lead byte.
    if (C >= 0xF0) {
      Longueur = 4;
      Point = C & 0x07;
    } else if (C >= 0xE0) {
      Longueur = 3;
      Point = C & 0x0F;
    } else if (C >= 0xC0) {
      Longueur = 2;
      Point = C & 0x1F;
    }
    // The second condition stops at the end of the text if the last sequence is cut short, so
    // nothing is read past it.
    for (size_t K = 1; K < Longueur && I + K < AUtf8.size(); ++K)
      Point = (Point << 6) | (static_cast<unsigned char>(AUtf8[I + K]) & 0x3F);
    I += Longueur;
    // The four named characters have code points above 0xFF and would be refused by the default
    // branch, so they need their own cases. The other accepted characters keep their value as the
    // byte: "É", U+00C9, becomes C9.
    switch (Point) {
      case U'€':
        R += '\xA4';
        break;
      case U'Œ':
        R += '\xBC';
        break;
      case U'œ':
        R += '\xBD';
        break;
      case U'Ÿ':
        R += '\xBE';
        break;
      default:
        if (Point >= 0x100) banc::Echec("a character outside ISO-8859-15 in the generated export");
        R += static_cast<char>(Point);
    }
  }
  return R;
}

// An export file being written: the document element, "PARAMETRES", then "DONNEES".
class TEcritureExport {
 public:
  // The encoding named in the header must agree with the conversion done in the destructor, as the
  // parsers rely on it. PARAMETRES stands directly under the document element, where the SAX count
  // looks for it, once in each file.
  TEcritureExport(const fs::path& AFichier, const char* ARacine) : FFichier(AFichier), FRacine(ARacine) {
    FTexte = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<" + FRacine +
             ">\n  <PARAMETRES>\n    <UAJ>0690001A</UAJ>\n    <ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE>\n"
             "    <DATE_EXPORT>05/09/2026</DATE_EXPORT>\n    <HORODATAGE>05/09/2026 10:15:00</HORODATAGE>\n"
             "  </PARAMETRES>\n  <DONNEES>\n";
  }
  // The file is written here and not before, so it exists once the writer goes out of scope. Each
  // writing function holds its writer as a local variable and has therefore finished its file when
  // it returns.
  ~TEcritureExport() {
    FTexte += "  </DONNEES>\n</" + FRacine + ">\n";
    std::ofstream F(FFichier, std::ios::binary);
    const std::string Octets = EnIso885915(FTexte);
    F.write(Octets.data(), static_cast<std::streamsize>(Octets.size()));
    if (!F) banc::Echec("cannot write " + FFichier.string());
  }
  // AAttributs goes in as it is, so it must begin with its own space, as in " CODE_PAYS=\"100\"".
  // Nothing checks that the matching Fermer follows.
  void Ouvrir(const std::string& ANom, const std::string& AAttributs = "") { FTexte += '<' + ANom + AAttributs + '>'; }
  void Fermer(const std::string& ANom) { FTexte += "</" + ANom + ">\n"; }
  // The value is not escaped: a "<" or "&" in it would make the file malformed and the parsers
  // would refuse it.
  void Champ(const char* ATag, const std::string& AValeur) {
    FTexte += '<';
    FTexte += ATag;
    FTexte += '>';
    FTexte += AValeur;
    FTexte += "</";
    FTexte += ATag;
    FTexte += '>';
  }
  // A code-and-labels article.
  void Code(const char* AArticle, const char* ATagCode, const std::string& ACode, const std::string& ALibelle) {
    Ouvrir(AArticle);
    Champ(ATagCode, ACode);
    Champ("LIBELLE_COURT", ALibelle);
    Champ("LIBELLE_LONG", ALibelle + " (LIBELLÉ LONG)");
    Fermer(AArticle);
  }

 private:
  fs::path FFichier;
  std::string FRacine;
  // The whole document in UTF-8, kept in memory until the destructor converts it in one go.
  std::string FTexte;
};

// The width is a minimum: Nombre(7, 3) gives "007", while Nombre(1234, 3) keeps its four digits.
std::string Nombre(int AValeur, int AChiffres) {
  char Tampon[32];
  std::snprintf(Tampon, sizeof Tampon, "%0*d", AChiffres, AValeur);
  return Tampon;
}
// The month is padded and the day is not: DateTexte(1, 9, 2026) gives "1/09/2026".
std::string DateTexte(int AJour, int AMois, int AAnnee) {
  return std::to_string(AJour) + "/" + Nombre(AMois, 2) + "/" + std::to_string(AAnnee);
}

// The callers index these three lists with the literal remainders 8, 16 and 10. Shortening a list
// without changing them would read past its end, and names added would go unused.
const char* const KNomsCommunes[] = {"SAINT-ÉTIENNE", "BŒRSCH",   "L'HAŸ-LES-ROSES", "CŒUVRES-ET-VALSERY",
                                     "ÉVRY",          "MONTCŒUR", "PÉRONNE",         "FONTAINE-LÈS-DIJON"};
const char* const KNoms[] = {"MARTIN", "BERNARD", "DUBOIS", "CŒURDEROY", "ROBERT",  "RICHARD", "PETIT",  "DURAND",
                             "LEROY",  "MOREAU",  "SIMON",  "LAURENT",   "LEFÈVRE", "MICHEL",  "GARCIA", "BŒUF"};
const char* const KPrenoms[] = {"Léa", "Hugo", "Chloé", "Lucas", "Emma", "Louis", "Inès", "Gabriel", "Zoé", "Jules-€"};

// The sizes of the export.
struct TTailles {
  // The counts depend on one another through the remainders and codes below. In particular
  // Personnes must exceed Eleves, and none of the counts used as a divisor may be 0.
  int Eleves, Communes, Departements, Pays, Academies, EtabsParAcademie, EtabsHorsAcademie, Divisions, Groupes,
      Personnes, AdressesPersonnes;
  int Mefs = 40, Matieres = 80;
};

// These functions are the single source of each code, used both where an article is defined and
// where another refers to it, so the two agree across files. CodeCommune(0) is "01000" and
// CodeMef(3) is "10010000003".
std::string CodeCommune(int I) { return Nombre(1000 + I, 5); }
std::string CodeMef(int I) { return "1001" + Nombre(I, 7); }
std::string CodeMatiere(int I) { return Nombre(10000 + I, 6); }
std::string CodeDivision(int I) { return "D" + Nombre(I, 3); }
std::string CodeGroupe(int I) { return "G" + Nombre(I, 3); }
std::string IdEleve(int I) { return std::to_string(100000 + I); }
// The student whose index ends in 9 takes the address of the one before: students 18 and 19 both
// give 500018. EcrireEleves leaves out the second address by the same test.
std::string IdAdresseEleve(int I) { return std::to_string(500000 + (I % 10 == 9 ? I - 1 : I)); }
std::string IdPersonne(int I) { return std::to_string(300000 + I); }

void EcrireGeographie(const fs::path& AFichier, const TTailles& T) {
  TEcritureExport E(AFichier, "BEE_GEOGRAPHIQUE");
  E.Ouvrir("PAYS_NATIONALITES");
  for (int I = 0; I < T.Pays; ++I) {
    // Country codes start at 100, and the fixed "100" written elsewhere in the export is thus the
    // first country of this list.
    E.Ouvrir("PAYS_NATIONALITE", " CODE_PAYS=\"" + std::to_string(100 + I) + "\"");
    E.Champ("LIBELLE_COURT", "PAYS " + std::to_string(I));
    E.Champ("LIBELLE_LONG", "RÉPUBLIQUE DU PAYS " + std::to_string(I));
    E.Fermer("PAYS_NATIONALITE");
  }
  E.Fermer("PAYS_NATIONALITES");
  E.Ouvrir("DEPARTEMENTS");
  for (int I = 0; I < T.Departements; ++I) {
    E.Ouvrir("DEPARTEMENT", " CODE_DEPARTEMENT_INSEE=\"" + Nombre(I + 1, 3) + "\"");
    E.Champ("CODE_DEPARTEMENT_MEN", Nombre(I + 1, 3));
    E.Champ("CODE_ACADEMIE", Nombre(I % 30 + 1, 2));
    E.Champ("LIBELLE_LONG", std::string("DÉPARTEMENT ") + KNomsCommunes[I % 8]);
    E.Fermer("DEPARTEMENT");
  }
  E.Fermer("DEPARTEMENTS");
  E.Ouvrir("COMMUNES");
  for (int I = 0; I < T.Communes; ++I) {
    E.Ouvrir("COMMUNE", " CODE_COMMUNE_INSEE=\"" + CodeCommune(I) + "\"");
    E.Champ("CODE_DEPARTEMENT_INSEE", Nombre(I % T.Departements + 1, 3));
    E.Champ("LIBELLE_LONG", std::string(KNomsCommunes[I % 8]) + " " + std::to_string(I));
    E.Fermer("COMMUNE");
  }
  E.Fermer("COMMUNES");
}

void EcrireEtablissement(TEcritureExport& E, int I) {
  E.Ouvrir("ETABLISSEMENT", " CODE_RNE=\"" + Nombre(I, 7) + "X\"");
  E.Champ("CODE_NATURE", "340");
  E.Champ("CODE_TYPE_ETAB", "CLG");
  E.Champ("CODE_SECTEUR", "PU");
  E.Champ("SIGLE", "CLG");
  E.Champ("CODE_PAYS", "100");
  E.Champ("DENOM_PRINC", "COLLÈGE");
  E.Champ("DENOM_COMPL", std::string("DU ") + KNomsCommunes[I % 8]);
  E.Champ("LIGNE1_ADRESSE", std::to_string(I % 90 + 1) + " RUE DE L'ŒUVRE");
  E.Champ("CODE_COMMUNE_INSEE", CodeCommune(I));
  E.Champ("CODE_POSTAL", Nombre(1000 + I % 95000, 5));
  E.Champ("DATE_OUVERTURE", DateTexte(1, 9, 1970 + I % 40));
  E.Champ("TELEPHONE", "04" + Nombre(I, 8));
  E.Fermer("ETABLISSEMENT");
}

void EcrireEtablissements(const fs::path& AFichier, const TTailles& T) {
  TEcritureExport E(AFichier, "BEE_ETABLISSEMENTS");
  E.Ouvrir("ACADEMIES");
  // The counter goes on from the academies to the establishments outside them, so no code is used
  // twice. At full size, the second loop takes 300 to 319.
  int Etab = 0;
  for (int A = 0; A < T.Academies; ++A) {
    E.Ouvrir("ACADEMIE");
    E.Champ("CODE_ACADEMIE", Nombre(A + 1, 2));
    E.Ouvrir("ETABLISSEMENTS");
    for (int I = 0; I < T.EtabsParAcademie; ++I) EcrireEtablissement(E, Etab++);
    E.Fermer("ETABLISSEMENTS");
    E.Fermer("ACADEMIE");
  }
  E.Fermer("ACADEMIES");
  E.Ouvrir("ETABLISSEMENTS");
  for (int I = 0; I < T.EtabsHorsAcademie; ++I) EcrireEtablissement(E, Etab++);
  E.Fermer("ETABLISSEMENTS");
}

void EcrireCommun(const fs::path& AFichier) {
  TEcritureExport E(AFichier, "BEE_COMMUN");
  // UAJ is an article here but a plain field in PARAMETRES. The SAX count keeps them apart by
  // looking at names under DONNEES alone.
  E.Ouvrir("UAJ");
  E.Champ("ETAB_UAJ_ID", "0690001A");
  E.Champ("DENOM_PRINC", "COLLÈGE");
  E.Champ("DENOM_COMPL", "DU CŒUR €");
  E.Champ("LIGNE1_ADRESSE", "1 PLACE DE L'ÉGLISE");
  E.Champ("CODE_POSTAL", "69001");
  E.Champ("CODE_COMMUNE_INSEE", CodeCommune(0));
  E.Champ("CODE_PAYS", "100");
  E.Fermer("UAJ");
  E.Ouvrir("ANNEE_SCOLAIRE");
  E.Champ("DATE_DEBUT_ELEVE", DateTexte(1, 9, 2026));
  E.Champ("DATE_FIN_ELEVE", DateTexte(4, 7, 2027));
  E.Champ("DATE_DEBUT_PROF", DateTexte(31, 8, 2026));
  E.Champ("DATE_FIN_PROF", DateTexte(4, 7, 2027));
  E.Fermer("ANNEE_SCOLAIRE");
  E.Ouvrir("PERIODES_PEDAGOGIQUES");
  for (int I = 0; I < 3; ++I) {
    E.Ouvrir("PERIODE_PEDAGOGIQUE");
    E.Champ("CODE_PERIODE", "T" + std::to_string(I + 1));
    // Month and year roll over together. The three periods start in September 2026, December 2026
    // and March 2027; they end in November 2026, February 2027 and May 2027.
    E.Champ("DATE_DEBUT", DateTexte(1, (8 + 3 * I) % 12 + 1, 2026 + (I > 1)));
    E.Champ("DATE_FIN", DateTexte(28, (10 + 3 * I) % 12 + 1, 2026 + (I > 0)));
    E.Champ("LL_PERIODE", std::to_string(I + 1) + "E TRIMESTRE");
    E.Fermer("PERIODE_PEDAGOGIQUE");
  }
  E.Fermer("PERIODES_PEDAGOGIQUES");
  E.Ouvrir("CALENDRIERS_FERMETURES");
  for (int I = 0; I < 5; ++I) {
    E.Ouvrir("CALENDRIER_FERMETURE");
    E.Champ("LC_MOTIF", "VAC");
    E.Champ("LL_MOTIF", "VACANCES");
    E.Champ("DATE_DEBUT", DateTexte(10 + I, I + 1, 2027));
    E.Champ("DATE_FIN", DateTexte(20 + I, I + 1, 2027));
    E.Fermer("CALENDRIER_FERMETURE");
  }
  E.Fermer("CALENDRIERS_FERMETURES");
}

void EcrireNomenclatures(const fs::path& AFichier, const TTailles& T) {
  TEcritureExport E(AFichier, "BEE_NOMENCLATURES");
  E.Ouvrir("MEFS");
  for (int I = 0; I < T.Mefs; ++I) {
    E.Ouvrir("MEF", " CODE_MEF=\"" + CodeMef(I) + "\"");
    E.Champ("FORMATION", std::to_string(6 - I % 4) + "EME");
    E.Champ("LIBELLE_LONG", std::to_string(6 - I % 4) + "ÈME " + std::to_string(I));
    E.Champ("LIBELLE_EDITION", std::to_string(6 - I % 4) + "ème");
    E.Champ("MEF_RATTACHEMENT", CodeMef(I));
    E.Champ("DATE_OUVERTURE", DateTexte(1, 9, 2010));
    E.Fermer("MEF");
  }
  E.Fermer("MEFS");
  E.Ouvrir("MATIERES");
  for (int I = 0; I < T.Matieres; ++I) {
    E.Ouvrir("MATIERE", " CODE_MATIERE=\"" + CodeMatiere(I) + "\"");
    E.Champ("CODE_GESTION", "M" + std::to_string(I));
    E.Champ("LIBELLE_COURT", "MATIÈRE " + std::to_string(I));
    E.Champ("LIBELLE_LONG", "MATIÈRE " + std::to_string(I) + " ŒNOLOGIE");
    E.Fermer("MATIERE");
  }
  E.Fermer("MATIERES");
  E.Ouvrir("PROGRAMMES");
  for (int M = 0; M < T.Mefs; ++M)
    for (int K = 0; K < 5; ++K) {
      E.Ouvrir("PROGRAMME");
      E.Champ("CODE_MEF", CodeMef(M));
      // Five consecutive subjects for each MEF, starting again at the first after the last: MEF 15
      // takes subjects 75 to 79, and MEF 16 takes 0 to 4.
      E.Champ("CODE_MATIERE", CodeMatiere((M * 5 + K) % T.Matieres));
      E.Champ("CODE_MODALITE_ELECT", "S");
      E.Champ("HORAIRE", std::to_string(K + 1) + ".5");
      E.Fermer("PROGRAMME");
    }
  E.Fermer("PROGRAMMES");
  E.Ouvrir("OPTIONS_OBLIGATOIRES");
  for (int I = 0; I < T.Mefs; ++I) {
    E.Ouvrir("OPTION_OBLIGATOIRE");
    E.Champ("CODE_MEF", CodeMef(I));
    E.Champ("CODE_MATIERE", CodeMatiere(I));
    E.Champ("RANG_OPTION", "1");
    E.Fermer("OPTION_OBLIGATOIRE");
  }
  E.Fermer("OPTIONS_OBLIGATOIRES");
  // Writes a whole table of code-and-label articles, its codes counting up from APremier. The
  // first code and the count have to cover what the students, guardians and divisions refer to.
  const auto Codes = [&](const char* ATable, const char* AArticle, const char* ATag, int ANombre, int APremier) {
    E.Ouvrir(ATable);
    for (int I = 0; I < ANombre; ++I)
      E.Code(AArticle, ATag, std::to_string(APremier + I), std::string(AArticle) + " " + std::to_string(I));
    E.Fermer(ATable);
  };
  E.Ouvrir("MODALITES_ELECTION");
  for (const char* C : {"S", "O", "F"})
    E.Code("MODALITE_ELECTION", "CODE_MODALITE_ELECT", C, std::string("MODALITÉ ") + C);
  E.Fermer("MODALITES_ELECTION");
  // Codes 0 to 4, which is what the students' I % 5 can give. In the same way, the kinship codes
  // start at 10 because the links between guardians and students use 10 and 11.
  Codes("REGIMES", "REGIME", "CODE_REGIME", 5, 0);
  Codes("LIENS_PARENTE", "LIEN_PARENTE", "CODE_PARENTE", 10, 10);
  E.Ouvrir("BOURSES");
  for (int I = 0; I < 4; ++I) {
    E.Ouvrir("BOURSE");
    E.Champ("CODE_BOURSE", "B" + std::to_string(I));
    E.Champ("LIBELLE_COURT", "BOURSE " + std::to_string(I));
    E.Champ("LIBELLE_LONG", "BOURSE DES COLLÈGES " + std::to_string(I));
    // The first two grants are national and the other two are not, so both values occur.
    E.Champ("BOURSE_NATIONALE", I < 2 ? "O" : "N");
    E.Fermer("BOURSE");
  }
  E.Fermer("BOURSES");
  Codes("PROFESSIONS", "PROFESSION", "CODE_PROFESSION", 60, 10);
  E.Ouvrir("SITUATIONS_EMPLOI");
  for (int I = 0; I < 10; ++I) {
    E.Ouvrir("SITUATION_EMPLOI");
    E.Champ("CODE_SITUATION", std::to_string(I + 1));
    E.Champ("LIBELLE_COURT", "SITUATION " + std::to_string(I));
    E.Champ("LIBELLE_LONG", "SITUATION D'EMPLOI " + std::to_string(I));
    E.Fermer("SITUATION_EMPLOI");
  }
  E.Fermer("SITUATIONS_EMPLOI");
  // One row for each profession, 10 to 69, with the ten situations handed out in turn.
  E.Ouvrir("PCS_SITUATIONS_EMPLOI");
  for (int I = 0; I < 60; ++I) {
    E.Ouvrir("PCS_SITUATION");
    E.Champ("CODE_PROFESSION", std::to_string(10 + I));
    E.Champ("CODE_SITUATION", std::to_string(I % 10 + 1));
    E.Fermer("PCS_SITUATION");
  }
  E.Fermer("PCS_SITUATIONS_EMPLOI");
  Codes("PROVENANCES", "PROVENANCE", "CODE_PROVENANCE", 10, 1);
  Codes("MOTIFS_SORTIE", "MOTIF_SORTIE", "CODE_MOTIF_SORTIE", 10, 1);
  Codes("STATUTS_ELEVE", "STATUT_ELEVE", "CODE_STATUT", 5, 1);
  Codes("CONTRATS", "CONTRAT", "CODE_CONTRAT", 5, 10);
  Codes("TYPES_ETABLISSEMENT", "TYPE_ETABLISSEMENT", "CODE_TYPE_ETAB", 10, 100);
}

void EcrireStructures(const fs::path& AFichier, const TTailles& T) {
  TEcritureExport E(AFichier, "BEE_STRUCTURES");
  E.Ouvrir("DIVISIONS");
  for (int I = 0; I < T.Divisions; ++I) {
    E.Ouvrir("DIVISION", " CODE_STRUCTURE=\"" + CodeDivision(I) + "\"");
    E.Champ("LIBELLE_LONG", std::to_string(6 - I % 4) + "ÈME " + std::to_string(I / 4 + 1));
    E.Champ("CODE_CONTRAT", std::to_string(10 + I % 5));
    E.Ouvrir("MEFS_APPARTENANCE");
    E.Ouvrir("MEF_APPARTENANCE");
    // With 72 divisions and 40 MEFs, division 50 belongs to MEF 10. The students' MEF is worked
    // out by the same rule and matches their division's.
    E.Champ("CODE_MEF", CodeMef(I % T.Mefs));
    E.Fermer("MEF_APPARTENANCE");
    E.Fermer("MEFS_APPARTENANCE");
    E.Fermer("DIVISION");
  }
  E.Fermer("DIVISIONS");
  E.Ouvrir("GROUPES");
  for (int I = 0; I < T.Groupes; ++I) {
    E.Ouvrir("GROUPE", " CODE_STRUCTURE=\"" + CodeGroupe(I) + "\"");
    E.Champ("LIBELLE_LONG", "GROUPE " + std::to_string(I));
    E.Ouvrir("MEFS_APPARTENANCE");
    E.Ouvrir("MEF_APPARTENANCE");
    E.Champ("CODE_MEF", CodeMef(I % T.Mefs));
    E.Fermer("MEF_APPARTENANCE");
    E.Fermer("MEFS_APPARTENANCE");
    E.Ouvrir("DIVISIONS_APPARTENANCE");
    // Two neighbouring divisions a group, wrapping at the end: with 72 divisions, group 39 has 39
    // and 40. They differ as long as there are at least two divisions.
    for (int K = 0; K < 2; ++K) {
      E.Ouvrir("DIVISION_APPARTENANCE");
      E.Champ("CODE_STRUCTURE", CodeDivision((I + K) % T.Divisions));
      E.Fermer("DIVISION_APPARTENANCE");
    }
    E.Fermer("DIVISIONS_APPARTENANCE");
    E.Fermer("GROUPE");
  }
  E.Fermer("GROUPES");
}

void EcrireAdresse(TEcritureExport& E, const std::string& AId, int I, int ACommunes) {
  E.Ouvrir("ADRESSE", " ADRESSE_ID=\"" + AId + "\"");
  E.Champ("LIGNE1_ADRESSE", std::to_string(I % 120 + 1) + " RUE DU CŒUR");
  E.Champ("LIGNE2_ADRESSE", "RÉSIDENCE LES ÉRABLES");
  E.Champ("CODE_POSTAL", Nombre(1000 + I % 95000, 5));
  E.Champ("CODE_PAYS", "100");
  E.Champ("CODE_COMMUNE_INSEE", CodeCommune(I % ACommunes));
  E.Champ("LL_PAYS", "FRANCE");
  E.Champ("CODE_DEPARTEMENT", Nombre(I % 95 + 1, 3));
  E.Champ("LIBELLE_POSTAL", KNomsCommunes[I % 8]);
  E.Fermer("ADRESSE");
}

void EcrireEleves(const fs::path& AFichier, const TTailles& T) {
  TEcritureExport E(AFichier, "BEE_ELEVES");
  E.Ouvrir("ELEVES");
  for (int I = 0; I < T.Eleves; ++I) {
    E.Ouvrir("ELEVE", " ELEVE_ID=\"" + IdEleve(I) + "\" ELENOET=\"" + std::to_string(5000 + I) + "\"");
    E.Champ("ID_NATIONAL", Nombre(I, 10) + "A");
    E.Champ("NOM", std::string(KNoms[I % 16]) + " " + std::to_string(I));
    E.Champ("PRENOM", KPrenoms[I % 10]);
    E.Champ("DATE_NAISS", DateTexte(I % 28 + 1, I % 12 + 1, 2011 + I % 4));
    E.Champ("CODE_SEXE", I % 2 ? "1" : "2");
    E.Champ("DOUBLEMENT", I % 17 ? "N" : "O");
    E.Champ("CODE_REGIME", std::to_string(I % 5));
    E.Champ("CODE_PAYS", "100");
    E.Champ("CODE_PAYS_NAT", std::to_string(100 + I % T.Pays));
    E.Champ("CODE_MEF", CodeMef(I % T.Divisions % T.Mefs));
    E.Champ("CODE_DEPARTEMENT_NAISS", Nombre(I % T.Departements + 1, 3));
    E.Champ("CODE_COMMUNE_INSEE_NAISS", CodeCommune(I * 7 % T.Communes));
    E.Champ("VILLE_NAISS", KNomsCommunes[I % 8]);
    E.Champ("DATE_ENTREE", DateTexte(1, 9, 2023 + I % 4));
    E.Champ("ACCEPTE_SMS", "1");
    E.Champ("TEL_PORTABLE", "06" + Nombre(I, 8));
    E.Champ("MEL", "eleve" + std::to_string(I) + "@exemple.fr");
    // Refers forward: the ADRESSES block comes after all the students, so the link cannot be made
    // while the student's own element is being read.
    E.Champ("ADRESSE_ID", IdAdresseEleve(I));
    E.Champ("CODE_PROVENANCE", std::to_string(I % 10 + 1));
    // An article nested in another. It repeats tag names of the enclosing student, such as
    // CODE_MEF, so the reading has to tell them apart by the element that holds them.
    E.Ouvrir("SCOLARITE_AN_DERNIER");
    E.Champ("CODE_MEF", CodeMef((I + 1) % T.Mefs));
    E.Champ("CODE_STRUCTURE", CodeDivision((I + 3) % T.Divisions));
    E.Champ("CODE_RNE", "0690001A");
    E.Champ("DENOM_PRINC", "COLLÈGE");
    E.Champ("CODE_COMMUNE_INSEE", CodeCommune(I % T.Communes));
    E.Champ("LL_COMMUNE_INSEE", KNomsCommunes[I % 8]);
    E.Fermer("SCOLARITE_AN_DERNIER");
    E.Fermer("ELEVE");
  }
  E.Fermer("ELEVES");
  E.Ouvrir("OPTIONS");
  for (int I = 0; I < T.Eleves; ++I) {
    E.Ouvrir("OPTION", " ELEVE_ID=\"" + IdEleve(I) + "\" ELENOET=\"" + std::to_string(5000 + I) + "\"");
    // Two options a student, seven subjects apart: student 75 takes subjects 75 and 2 of the 80.
    for (int K = 0; K < 2; ++K) {
      E.Ouvrir("OPTIONS_ELEVE");
      E.Champ("NUM_OPTION", std::to_string(K + 1));
      E.Champ("CODE_MODALITE_ELECT", K ? "F" : "O");
      E.Champ("CODE_MATIERE", CodeMatiere((I + K * 7) % T.Matieres));
      E.Fermer("OPTIONS_ELEVE");
    }
    E.Fermer("OPTION");
  }
  E.Fermer("OPTIONS");
  E.Ouvrir("STRUCTURES");
  for (int I = 0; I < T.Eleves; ++I) {
    E.Ouvrir("STRUCTURES_ELEVE", " ELEVE_ID=\"" + IdEleve(I) + "\" ELENOET=\"" + std::to_string(5000 + I) + "\"");
    // Two STRUCTURE articles for each student, told apart by their type: "D" for the division and
    // "G" for the group.
    E.Ouvrir("STRUCTURE");
    E.Champ("CODE_STRUCTURE", CodeDivision(I % T.Divisions));
    E.Champ("TYPE_STRUCTURE", "D");
    E.Fermer("STRUCTURE");
    E.Ouvrir("STRUCTURE");
    E.Champ("CODE_STRUCTURE", CodeGroupe(I % T.Groupes));
    E.Champ("TYPE_STRUCTURE", "G");
    E.Fermer("STRUCTURE");
    E.Fermer("STRUCTURES_ELEVE");
  }
  E.Fermer("STRUCTURES");
  E.Ouvrir("BOURSES");
  for (int I = 0; I < T.Eleves; I += 5) {
    E.Ouvrir("BOURSE", " ELEVE_ID=\"" + IdEleve(I) + "\"");
    E.Champ("ELENOET", std::to_string(5000 + I));
    E.Champ("CODE_BOURSE", "B" + std::to_string(I % 4));
    E.Fermer("BOURSE");
  }
  E.Fermer("BOURSES");
  E.Ouvrir("ADRESSES");
  // Students whose index ends in 9 are skipped, as IdAdresseEleve gives them the address already
  // written for the one before. Without the test, 2,000 addresses would be written under 1,800
  // distinct ids.
  for (int I = 0; I < T.Eleves; ++I)
    if (I % 10 != 9) EcrireAdresse(E, IdAdresseEleve(I), I, T.Communes);
  E.Fermer("ADRESSES");
}

void EcrireResponsables(const fs::path& AFichier, const TTailles& T) {
  TEcritureExport E(AFichier, "BEE_RESPONSABLES");
  E.Ouvrir("PERSONNES");
  for (int I = 0; I < T.Personnes; ++I) {
    E.Ouvrir("PERSONNE", " PERSONNE_ID=\"" + IdPersonne(I) + "\"");
    E.Champ("LC_CIVILITE", I % 2 ? "M." : "MME");
    E.Champ("LL_CIVILITE", I % 2 ? "MONSIEUR" : "MADAME");
    // The number is reduced by the count of students, so each of the first T.Eleves guardians has
    // the same surname and number as the student of the same index, whose first guardian he is.
    E.Champ("NOM", std::string(KNoms[I % 16]) + " " + std::to_string(I % T.Eleves));
    E.Champ("PRENOM", KPrenoms[(I + 3) % 10]);
    E.Champ("TEL_PORTABLE", "07" + Nombre(I, 8));
    E.Champ("ACCEPTE_SMS", "1");
    E.Champ("MEL", "parent" + std::to_string(I) + "@exemple.fr");
    E.Champ("COMMUNICATION_ADRESSE", "O");
    // The guardians beyond the number of addresses share those of the first ones: with 2,500
    // addresses, guardian 2500 lives at 600000 with guardian 0.
    E.Champ("ADRESSE_ID", std::to_string(600000 + I % T.AdressesPersonnes));
    E.Champ("CODE_PROFESSION", std::to_string(10 + I % 60));
    E.Fermer("PERSONNE");
  }
  E.Fermer("PERSONNES");
  E.Ouvrir("RESPONSABLES");
  for (int I = 0; I < T.Eleves; ++I)
    for (int K = 0; K < 2; ++K) {
      E.Ouvrir("RESPONSABLE_ELEVE");
      E.Champ("ELEVE_ID", IdEleve(I));
      // The first guardian has the student's index and the second comes from those after T.Eleves.
      // At full size, students 0 and 1500 both have guardian 2000 as second, and each of the 3,500
      // guardians has a student. Equal counts of guardians and students would make the divisor 0.
      E.Champ("PERSONNE_ID", IdPersonne(K ? T.Eleves + I % (T.Personnes - T.Eleves) : I));
      E.Champ("RESP_LEGAL", K ? "2" : "1");
      E.Champ("CODE_PARENTE", std::to_string(10 + K));
      E.Champ("RESP_FINANCIER", K ? "0" : "1");
      E.Champ("PERS_PAIEMENT", K ? "0" : "1");
      E.Champ("PERS_CONTACT", "1");
      E.Fermer("RESPONSABLE_ELEVE");
    }
  E.Fermer("RESPONSABLES");
  E.Ouvrir("ADRESSES");
  // The shift by 7 gives these addresses other contents than the student address of the same rank.
  for (int I = 0; I < T.AdressesPersonnes; ++I) EcrireAdresse(E, std::to_string(600000 + I), I + 7, T.Communes);
  E.Fermer("ADRESSES");
}

// ---------------------------------------------------------------------------------------------
// The staging base of the reading, as the SCONET import declares its files and tables.

// The staging base: the SCONET import's files and tables (tests/support), without transfer.

constexpr int KNombreFichiers = static_cast<int>(std::size(KFichiersSconet));
// The order must be that of KFichiersSconet, since these values index it and the SAX counts. FTous
// comes after the last file and is a mark to test for, not an index.
enum { FGeo, FEtab, FCommun, FNomenc, FStruct, FEleves, FResp, FTous };

// Each staging table's class with the file (FTous: every file) and the element of its articles.
struct TTableAttendue {
  TypeClasseArticle Classe;
  int Fichier;
  const char* Article;
};
// Takes the class from the template argument, so a line of the list below cannot name one class
// and pass another.
template <class T>
TTableAttendue Attendue(int AFichier, const char* AArticle) {
  return {ClasseArticleDe<T>(), AFichier, AArticle};
}
// A table missing from this list is neither checked against the files nor copied to SQLite. The
// file matters as much as the element: "ADRESSE" and "BOURSE" each occur in two files and feed
// different tables.
std::vector<TTableAttendue> TablesAttendues() {
  return {Attendue<TArticleDbSconetBEEParametres>(FTous, "PARAMETRES"),
          Attendue<TArticleDbSconetBEEGeoPaysNationalite>(FGeo, "PAYS_NATIONALITE"),
          Attendue<TArticleDbSconetBEEGeoDepartement>(FGeo, "DEPARTEMENT"),
          Attendue<TArticleDbSconetBEEGeoCommune>(FGeo, "COMMUNE"),
          Attendue<TArticleDbSconetBEECommunUAJ>(FCommun, "UAJ"),
          Attendue<TArticleDbSconetBEECommunAnneeScolaire>(FCommun, "ANNEE_SCOLAIRE"),
          Attendue<TArticleDbSconetBEECommunPeriodePedagogique>(FCommun, "PERIODE_PEDAGOGIQUE"),
          Attendue<TArticleDbSconetBEECommunCalendrierFermeture>(FCommun, "CALENDRIER_FERMETURE"),
          Attendue<TArticleDbSconetBEENomencMEF>(FNomenc, "MEF"),
          Attendue<TArticleDbSconetBEENomencMatiere>(FNomenc, "MATIERE"),
          Attendue<TArticleDbSconetBEENomencProgramme>(FNomenc, "PROGRAMME"),
          Attendue<TArticleDbSconetBEENomencOptionObligatoire>(FNomenc, "OPTION_OBLIGATOIRE"),
          Attendue<TArticleDbSconetBEENomencModaliteElection>(FNomenc, "MODALITE_ELECTION"),
          Attendue<TArticleDbSconetBEENomencRegime>(FNomenc, "REGIME"),
          Attendue<TArticleDbSconetBEENomencLienParente>(FNomenc, "LIEN_PARENTE"),
          Attendue<TArticleDbSconetBEENomencBourse>(FNomenc, "BOURSE"),
          Attendue<TArticleDbSconetBEENomencProfession>(FNomenc, "PROFESSION"),
          Attendue<TArticleDbSconetBEENomencSituationEmploi>(FNomenc, "SITUATION_EMPLOI"),
          Attendue<TArticleDbSconetBEENomencPCSSituation>(FNomenc, "PCS_SITUATION"),
          Attendue<TArticleDbSconetBEENomencProvenance>(FNomenc, "PROVENANCE"),
          Attendue<TArticleDbSconetBEENomencMotifSortie>(FNomenc, "MOTIF_SORTIE"),
          Attendue<TArticleDbSconetBEENomencStatutEleve>(FNomenc, "STATUT_ELEVE"),
          Attendue<TArticleDbSconetBEENomencContrat>(FNomenc, "CONTRAT"),
          Attendue<TArticleDbSconetBEENomencTypeEtablissement>(FNomenc, "TYPE_ETABLISSEMENT"),
          Attendue<TArticleDbSconetBEEStructDivision>(FStruct, "DIVISION"),
          Attendue<TArticleDbSconetBEEStructMEFAppartenace>(FStruct, "MEF_APPARTENANCE"),
          Attendue<TArticleDbSconetBEEStructGroupe>(FStruct, "GROUPE"),
          Attendue<TArticleDbSconetBEEStructDivisionsAppartenance>(FStruct, "DIVISION_APPARTENANCE"),
          Attendue<TArticleDbSconetBEEEtabmtAcademie>(FEtab, "ACADEMIE"),
          Attendue<TArticleDbSconetBEEEtabmtEtablissement>(FEtab, "ETABLISSEMENT"),
          Attendue<TArticleDbSconetBEEEleveAdresse>(FEleves, "ADRESSE"),
          Attendue<TArticleDbSconetBEEEleveBourse>(FEleves, "BOURSE"),
          Attendue<TArticleDbSconetBEEEleveEleve>(FEleves, "ELEVE"),
          Attendue<TArticleDbSconetBEEEleveScolariteAnDernier>(FEleves, "SCOLARITE_AN_DERNIER"),
          Attendue<TArticleDbSconetBEEEleveOption>(FEleves, "OPTION"),
          Attendue<TArticleDbSconetBEEEleveOptionEleve>(FEleves, "OPTIONS_ELEVE"),
          Attendue<TArticleDbSconetBEEEleveStructuresEleve>(FEleves, "STRUCTURES_ELEVE"),
          Attendue<TArticleDbSconetBEEEleveStructures>(FEleves, "STRUCTURE"),
          Attendue<TArticleDbSconetBEERespPersonne>(FResp, "PERSONNE"),
          Attendue<TArticleDbSconetBEERespResponsableEleve>(FResp, "RESPONSABLE_ELEVE"),
          Attendue<TArticleDbSconetBEERespAdresse>(FResp, "ADRESSE")};
}

// ---------------------------------------------------------------------------------------------
// libxml2's SAX parser alone: the same push parser, options and blocks as the reading's.

struct TComptageSax {
  bool ParNom = false;  // the second pass: elements counted by name under "DONNEES"
  int64_t Noeuds = 0;
  int64_t Octets = 0;
  // 1 inside the document element, and 2 inside PARAMETRES or DONNEES.
  int Profondeur = 0;
  bool DansDonnees = false;
  int64_t Parametres = 0;
  std::unordered_map<std::string, int64_t> Elements;
};

void SaxDebut(void* A, const xmlChar* ANom, const xmlChar*, const xmlChar*, int, const xmlChar**, int ANombreAttributs,
              int, const xmlChar**) {
  auto& C = *static_cast<TComptageSax*>(A);
  // Raised before the tests, so the depth seen below is that of the element being opened. SaxFin
  // lowers it again at each closing tag.
  ++C.Profondeur;
  C.Noeuds += 1 + ANombreAttributs;
  // The first pass stops here and pays for no name comparison or map lookup.
  if (!C.ParNom) return;
  const char* Nom = reinterpret_cast<const char*>(ANom);
  // Each direct child of the document element sets the flag anew, so names inside PARAMETRES are
  // left out. Under DONNEES, elements are counted at any depth, which covers the establishments
  // inside an academy as well as those outside; fields are counted too and simply not asked for.
  if (C.Profondeur == 2) {
    C.DansDonnees = std::strcmp(Nom, "DONNEES") == 0;
    if (std::strcmp(Nom, "PARAMETRES") == 0) ++C.Parametres;
  } else if (C.DansDonnees) {
    ++C.Elements[Nom];
  }
}
void SaxFin(void* A, const xmlChar*, const xmlChar*, const xmlChar*) { --static_cast<TComptageSax*>(A)->Profondeur; }
// The parser may hand over one text in several pieces; adding the lengths gives the same total
// however it is cut.
void SaxTexte(void* A, const xmlChar*, int ALongueur) { static_cast<TComptageSax*>(A)->Octets += ALongueur; }

void ParserSax(const fs::path& AFichier, TComptageSax& AComptage) {
  // Value-initialized, so the callbacks not set below are null and those events are dropped: no
  // tree is built.
  xmlSAXHandler Sax{};
  // libxml2 calls the namespace-aware element callbacks when this mark is present; without it
  // startElementNs and endElementNs would be ignored.
  Sax.initialized = XML_SAX2_MAGIC;
  Sax.startElementNs = &SaxDebut;
  Sax.endElementNs = &SaxFin;
  Sax.characters = &SaxTexte;
  Sax.cdataBlock = &SaxTexte;
  Sax.ignorableWhitespace = &SaxTexte;
  std::ifstream Flux(AFichier, std::ios::binary);
  // Created without a first block, so the parser sees its first bytes in the loop. The address of
  // AComptage is what the callbacks receive as their first argument.
  xmlParserCtxtPtr Contexte = xmlCreatePushParserCtxt(&Sax, &AComptage, nullptr, 0, AFichier.c_str());
  if (!Flux || !Contexte) banc::Echec("cannot parse " + AFichier.string());
  xmlCtxtUseOptions(Contexte, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  std::vector<char> Bloc(64 * 1024);
  bool Fin = false;
  while (!Fin) {
    Flux.read(Bloc.data(), static_cast<std::streamsize>(Bloc.size()));
    const std::streamsize Lus = Flux.gcount();
    // A block not filled is the last one. If the size of the file is an exact multiple of 64 KB,
    // the following read gives 0 bytes, and that empty block ends the parsing.
    Fin = Lus < static_cast<std::streamsize>(Bloc.size());
    if (xmlParseChunk(Contexte, Bloc.data(), static_cast<int>(Lus), Fin ? 1 : 0) != 0)
      banc::Echec("libxml2 refused " + AFichier.string());
  }
  xmlFreeParserCtxt(Contexte);
}

// ---------------------------------------------------------------------------------------------
// SQLite: a staging table's rows, taken out before the clock starts.

using TValeurSqlite = std::variant<std::monostate, int64_t, double, String>;

// Plain copies of a staging table, independent of the staging base. That allows the base to be
// freed before SQLite is timed, and keeps the taking out of the values off its clock.
struct TTableSqlite {
  String Nom;
  // Columns, types and the values of each row all follow the staging field numbers, which the
  // index keys use as positions.
  std::vector<String> Colonnes;
  std::vector<const char*> Types;
  // The field numbers of each index but index 0 (the article's number: the row id).
  std::vector<std::vector<Integer>> Index;
  // The article's number and its values.
  std::vector<std::pair<int64_t, std::vector<TValeurSqlite>>> Lignes;
};

// Quoted so that a name that is also an SQL keyword is accepted. A double quote within the name is
// not doubled, so names must not contain one.
std::string Identifiant(const String& ANom) { return "\"" + StringVersUtf8(ANom) + "\""; }

// The column type of a staging field's kind; texts compared as the staging indexes compare them.
const char* TypeColonne(TCustomChamp* AChamp) {
  // The collation "fr" has to be registered on the connection before a table is made with this
  // type.
  if (dynamic_cast<TChampString*>(AChamp)) return "TEXT COLLATE fr";
  if (dynamic_cast<TChampReference*>(AChamp) || dynamic_cast<TChampCardinal*>(AChamp) ||
      dynamic_cast<TChampInteger*>(AChamp) || dynamic_cast<TChampInt64*>(AChamp) ||
      dynamic_cast<TChampBooleen*>(AChamp))
    return "INTEGER";
  if (dynamic_cast<TChampReal*>(AChamp) || dynamic_cast<TChampTDateTime*>(AChamp)) return "REAL";
  // Reached by a field of none of the kinds above. LignesDeTable asks for the type of each column
  // before it reads a value, so such a field is reported here first.
  banc::Echec("a staging field of a kind the benchmark does not store: " + StringVersUtf8(AChamp->Nom()));
}

// The value of field AChamp of article AIndice: an empty text, an empty reference and a date 0
// are NULL; a reference is the referenced article's number.
TValeurSqlite ValeurChamp(TCustomChamp* AChamp, Integer AIndice) {
  if (auto* C = dynamic_cast<TChampString*>(AChamp)) {
    String V = C->GetValeur(AIndice);
    return V.empty() ? TValeurSqlite() : TValeurSqlite(std::move(V));
  }
  if (auto* C = dynamic_cast<TChampReference*>(AChamp)) {
    const TypeReferenceArticle R = C->GetValeur(AIndice);
    // Article indexes start at 0 and row ids at 1. The same shift is applied in LignesDeTable, so
    // the number stored is the row id of the referenced article: index 0 gives 1.
    return EstReferenceNulle(R) ? TValeurSqlite() : TValeurSqlite(int64_t(R.IndiceArticle) + 1);
  }
  // Numbers and booleans keep their zero as a value; the treatment as NULL is for texts,
  // references and dates.
  if (auto* C = dynamic_cast<TChampCardinal*>(AChamp)) return int64_t(C->GetValeur(AIndice));
  if (auto* C = dynamic_cast<TChampInteger*>(AChamp)) return int64_t(C->GetValeur(AIndice));
  if (auto* C = dynamic_cast<TChampInt64*>(AChamp)) return int64_t(C->GetValeur(AIndice));
  if (auto* C = dynamic_cast<TChampBooleen*>(AChamp)) return int64_t(Boolean(C->GetValeur(AIndice)) ? 1 : 0);
  if (auto* C = dynamic_cast<TChampReal*>(AChamp)) return double(C->GetValeur(AIndice));
  if (auto* C = dynamic_cast<TChampTDateTime*>(AChamp)) {
    const double V = C->GetValeur(AIndice);
    return V == 0 ? TValeurSqlite() : TValeurSqlite(V);
  }
  return {};
}

TTableSqlite LignesDeTable(TTableDbXML& ATable, const String& ANom) {
  TTableSqlite R;
  R.Nom = ANom;
  const Integer Champs = ATable.NombreChamps();
  for (Integer C = 0; C < Champs; ++C) {
    R.Colonnes.push_back(ATable.GetChamp(C)->Nom());
    R.Types.push_back(TypeColonne(ATable.GetChamp(C)));
  }
  // Begins at 1 because index 0 is replaced by the row id, and passes over an index number that
  // holds none.
  for (Integer I = 1; I < ATable.NombreIndex(); ++I)
    if (TIndex* Index = ATable.GetIndex(I)) {
      std::vector<Integer> Cle;
      for (const TPartieCle& P : Index->Cle()) Cle.push_back(P.Champ);
      R.Index.push_back(std::move(Cle));
    }
  // Walks the table by index 0. The callback answers false for each article, and a walk cut short
  // would show later as fewer SQLite rows than articles.
  ATable.Parcourir(0, [&](Integer, const TypeReferenceArticle& AArticle) {
    std::vector<TValeurSqlite> Valeurs;
    for (Integer C = 0; C < Champs; ++C) Valeurs.push_back(ValeurChamp(ATable.GetChamp(C), AArticle.IndiceArticle));
    R.Lignes.emplace_back(int64_t(AArticle.IndiceArticle) + 1, std::move(Valeurs));
    return false;
  });
  return R;
}

// ---------------------------------------------------------------------------------------------

template <class TClasse, class TLire>
int64_t CompterLies(TBaseDbXML& ABase, TLire ALire) {
  // A class without a table gives a count of 0, which the check in main then reports as missing
  // links.
  TTableDbXML* T = ABase.TableDeClasse(ClasseArticleDe<TClasse>());
  int64_t N = 0;
  // Positions go from 1 to the number of articles included. The reference held in A keeps the
  // article for as long as ALire looks at it.
  for (Integer I = 1; T && I <= T->NombreArticles(); ++I) {
    TRef<TArticle> A = T->GetArticle(I, 0);
    if (auto* X = dynamic_cast<TClasse*>(A.get()); X && ALire(*X)) ++N;
  }
  return N;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  const bool Petit = banc::LireModePetit(argc, argv);
  TTailles T{};
  T.Eleves = Petit ? 200 : 2000;
  T.Communes = Petit ? 3500 : 35000;
  T.Departements = Petit ? 10 : 100;
  T.Pays = Petit ? 20 : 200;
  T.Academies = Petit ? 3 : 30;
  T.EtabsParAcademie = 10;
  T.EtabsHorsAcademie = Petit ? 2 : 20;
  T.Divisions = Petit ? 8 : 72;
  T.Groupes = Petit ? 4 : 40;
  // 7/4 and 5/4 of the students: 3,500 guardians and 2,500 addresses for 2,000 students, 350 and
  // 250 for 200. The product is taken before the division, so no fraction is lost at either size.
  T.Personnes = T.Eleves * 7 / 4;
  T.AdressesPersonnes = T.Eleves * 5 / 4;

  std::error_code Ignore;
  // mkdtemp replaces the X's in the buffer itself, so it needs a writable string, and Modele holds
  // the real path only after the call.
  std::string Modele = (fs::temp_directory_path() / "bench_lecture_sconet.XXXXXX").string();
  if (!mkdtemp(Modele.data())) banc::Echec("no temporary folder");
  const fs::path Dossier = Modele;
  const auto Chemin = [&](int AFichier) { return Dossier / KFichiersSconet[AFichier].second; };
  EcrireGeographie(Chemin(FGeo), T);
  EcrireEtablissements(Chemin(FEtab), T);
  EcrireCommun(Chemin(FCommun));
  EcrireNomenclatures(Chemin(FNomenc), T);
  EcrireStructures(Chemin(FStruct), T);
  EcrireEleves(Chemin(FEleves), T);
  EcrireResponsables(Chemin(FResp), T);
  uintmax_t Octets = 0;
  for (int F = 0; F < KNombreFichiers; ++F) Octets += fs::file_size(Chemin(F));
  // Done before either clock, so the library's one-time setup falls neither on the reading nor on
  // the SAX pass.
  xmlInitParser();

  // (1) The reading into staging.
  const auto DebutLecture = banc::TChrono::now();
  // Built inside the timed part: declaring the file kinds and tables counts as part of the
  // reading.
  auto Base = std::make_unique<TBaseSconetLecture>(u"TBaseSconetBanc");
  for (int F = 0; F < KNombreFichiers; ++F)
    Base->FCheminsDonnes.emplace_back(KFichiersSconet[F].first, Utf8VersString(Chemin(F).string()));
  Boolean Annule = false;  // set without transfer: the reading alone is asked
  TRef<IErreurStatut> Erreur;
  Base->Executer(Annule, Erreur);
  const double Lecture = banc::Secondes(DebutLecture);
  // A reference into the staging base, not a copy. It may be used only until Base.reset() below,
  // which is why the number of lines is saved before that.
  const auto& Rapport = Base->LignesRapport();
  int Avertissements = 0;
  for (const String& L : Rapport)
    if (L.starts_with(u"WARNING") || L.starts_with(u"ERREUR")) ++Avertissements;
  // The test for an empty report comes first, as back() may not be called on an empty list.
  if (Rapport.empty() || Rapport.back() != u"Le traitement a réussi." || Avertissements != 0) {
    std::string Texte;
    int Montrees = 0;
    // Shows up to 20 lines other than the two routine kinds, and in any case the last one. That
    // one is recognised by its address, so an earlier line with the same text is not taken for it.
    // The counter moves only for lines that pass the first two tests.
    for (const String& L : Rapport)
      if ((!L.starts_with(u"Lecture des donn") && !L.starts_with(u"Importation du fichier") && Montrees++ < 20) ||
          &L == &Rapport.back())
        Texte += StringVersUtf8(L) + "\n";
    banc::Echec("the reading did not succeed cleanly:\n" + Texte);
  }

  // (2) libxml2 alone, both passes a file.
  std::vector<TComptageSax> Comptages(KNombreFichiers);
  // Summed from the first pass alone; the second one counts the same nodes again and would double
  // the figure.
  int64_t NoeudsSax = 0;
  const auto DebutSax = banc::TChrono::now();
  for (int F = 0; F < KNombreFichiers; ++F) {
    TComptageSax Compte;
    ParserSax(Chemin(F), Compte);
    NoeudsSax += Compte.Noeuds;
    // Set before the call, so the second pass over the file counts by name. Its result is kept by
    // file for the comparison with the tables.
    Comptages[F].ParNom = true;
    ParserSax(Chemin(F), Comptages[F]);
  }
  const double Sax = banc::Secondes(DebutSax);

  // Each staging table against the article elements of its file.
  const std::vector<TTableAttendue> Attendues = TablesAttendues();
  int64_t Articles = 0;
  std::vector<TTableSqlite> TablesSqlite;
  for (const TTableAttendue& A : Attendues) {
    int64_t Elements = 0;
    // PARAMETRES is added up over all the files, giving one article for each of the seven. For the
    // others, asking the map for a name it lacks gives 0, so an element absent from the file is
    // expected to have an empty table.
    for (int F = 0; F < KNombreFichiers; ++F)
      if (A.Fichier == FTous || A.Fichier == F)
        Elements += A.Fichier == FTous ? Comptages[F].Parametres : Comptages[F].Elements[A.Article];
    TTableDbXML* Table = Base->TableDeClasse(A.Classe);
    if (!Table) banc::Echec("no staging table of " + StringVersUtf8(A.Classe->Nom()));
    if (Table->NombreArticles() != Elements)
      banc::Echec(StringVersUtf8(A.Classe->Nom()) + ": " + std::to_string(Table->NombreArticles()) + " articles, " +
                  std::to_string(Elements) + " elements \"" + A.Article + "\" in the files");
    Articles += Elements;
    // Copied out while the staging base is alive and no clock is running.
    TablesSqlite.push_back(LignesDeTable(*Table, A.Classe->Nom()));
  }
  // Students sharing an address count one each, so the number expected is that of the students and
  // not that of the addresses.
  const int64_t ElevesLies = CompterLies<TArticleDbSconetBEEEleveEleve>(
      *Base, [](TArticleDbSconetBEEEleveEleve& E) { return bool(E.GetAdresse()); });
  const int64_t PersonnesLiees = CompterLies<TArticleDbSconetBEERespPersonne>(
      *Base, [](TArticleDbSconetBEERespPersonne& P) { return bool(P.GetAdresse()); });
  if (ElevesLies != T.Eleves || PersonnesLiees != T.Personnes)
    banc::Echec("addresses linked to " + std::to_string(ElevesLies) + " students and " +
                std::to_string(PersonnesLiees) + " guardians");
  const size_t LignesRapport = Rapport.size();
  // Frees the staging articles before SQLite is filled; the rows needed are already in
  // TablesSqlite.
  Base.reset();

  // (3) SQLite: the same rows in one transaction, the tables and indexes made first.
  sqlite3* Q = nullptr;
  if (sqlite3_open(":memory:", &Q) != SQLITE_OK) banc::Echec("SQLite: cannot open a base in memory");
  // Registered before the tables are created, as their text columns name it. Texts reach the
  // comparison as UTF-16, the form in which they are bound.
  sqlite3_create_collation(Q, "fr", SQLITE_UTF16_ALIGNED, nullptr, &banc::CollationFr);
  // Counts the indexes and also numbers them: index names share one namespace in the base, so two
  // tables could not both have an "i_0".
  size_t IndexSqlite = 0;
  std::vector<sqlite3_stmt*> Insertions;
  for (size_t K = 0; K < TablesSqlite.size(); ++K) {
    const TTableSqlite& S = TablesSqlite[K];
    // An INTEGER PRIMARY KEY is the row id itself, so the article's number needs no index of its
    // own.
    std::string Creation = "CREATE TABLE " + Identifiant(S.Nom) + " (NumeroArticle INTEGER PRIMARY KEY";
    // One placeholder for the number, then one for each column: a table of three fields gets "(?,
    // ?, ?, ?)".
    std::string Insertion = "INSERT INTO " + Identifiant(S.Nom) + " VALUES (?";
    for (size_t C = 0; C < S.Colonnes.size(); ++C) {
      Creation += ", " + Identifiant(S.Colonnes[C]) + " " + S.Types[C];
      Insertion += ", ?";
    }
    banc::Executer(Q, (Creation + ")").c_str());
    for (const std::vector<Integer>& Cle : S.Index) {
      std::string Index = "CREATE INDEX i" + std::to_string(K) + "_" + std::to_string(IndexSqlite++) + " ON " +
                          Identifiant(S.Nom) + " (";
      // The key's parts stay in the order of the staging index, which decides the searches a
      // composite index can serve.
      for (size_t P = 0; P < Cle.size(); ++P)
        Index += (P ? ", " : "") + Identifiant(S.Colonnes[static_cast<size_t>(Cle[P])]);
      banc::Executer(Q, (Index + ")").c_str());
    }
    // Prepared after the table exists and stored at the same position as in TablesSqlite, so that
    // the timed loop finds its statement by K.
    Insertions.push_back(banc::Preparer(Q, (Insertion + ")").c_str()));
  }
  int64_t LignesSqlite = 0;
  const auto DebutSqlite = banc::TChrono::now();
  banc::Executer(Q, "BEGIN");
  for (size_t K = 0; K < TablesSqlite.size(); ++K) {
    sqlite3_stmt* I = Insertions[K];
    for (const auto& [Numero, Valeurs] : TablesSqlite[K].Lignes) {
      sqlite3_bind_int64(I, 1, Numero);
      for (size_t C = 0; C < Valeurs.size(); ++C) {
        // Parameters count from 1 and the first is the article's number, so field 0 goes to
        // parameter 2.
        const int P = static_cast<int>(C) + 2;
        // A NULL is bound explicitly, because a statement keeps its bindings from one row to the
        // next and would otherwise repeat the previous row's value. Texts are bound with
        // SQLITE_STATIC, without a copy: they stay unchanged in TablesSqlite beyond the inserts.
        // Their length is given in bytes, two for each UTF-16 unit.
        if (const auto* N = std::get_if<int64_t>(&Valeurs[C]))
          sqlite3_bind_int64(I, P, *N);
        else if (const auto* D = std::get_if<double>(&Valeurs[C]))
          sqlite3_bind_double(I, P, *D);
        else if (const auto* S = std::get_if<String>(&Valeurs[C]))
          sqlite3_bind_text16(I, P, S->data(), static_cast<int>(S->size() * 2), SQLITE_STATIC);
        else
          sqlite3_bind_null(I, P);
      }
      banc::Executer(Q, I);
      ++LignesSqlite;
    }
  }
  banc::Executer(Q, "COMMIT");
  const double Sqlite = banc::Secondes(DebutSqlite);
  // After the clock, and before the close, which would fail with statements still open.
  for (sqlite3_stmt* I : Insertions) sqlite3_finalize(I);
  int64_t Verifiees = 0;
  for (const TTableSqlite& S : TablesSqlite)
    Verifiees += banc::ValeurEntiere(Q, ("SELECT COUNT(*) FROM " + Identifiant(S.Nom)).c_str());
  const int64_t ElevesLiesSqlite = banc::ValeurEntiere(
      Q, ("SELECT COUNT(*) FROM " + Identifiant(ClasseArticleDe<TArticleDbSconetBEEEleveEleve>()->Nom()) +
          " WHERE \"Adresse\" IS NOT NULL")
             .c_str());
  sqlite3_close(Q);
  if (ElevesLiesSqlite != ElevesLies) banc::Echec("SQLite's students are not those of the staging table");
  // Compares three counts: the inserts made, the rows SQLite itself finds, and the articles
  // counted in the files.
  if (LignesSqlite != Articles || Verifiees != Articles)
    banc::Echec("SQLite holds " + std::to_string(Verifiees) + " rows for " + std::to_string(Articles) + " articles");

  std::printf(
      "SCONET export of %s students, %s communes: 7 files, %s bytes (ISO-8859-15), %s nodes;\n"
      "%s articles in %zu staging tables (%zu report lines), %zu SQLite indexes\n",
      banc::Milliers(T.Eleves).c_str(), banc::Milliers(T.Communes).c_str(),
      banc::Milliers(static_cast<long long>(Octets)).c_str(), banc::Milliers(NoeudsSax).c_str(),
      banc::Milliers(Articles).c_str(), TablesSqlite.size(), LignesRapport, IndexSqlite);
  // Lists the large tables only, from 1,000 articles up; in the small mode few tables reach that
  // size.
  for (const TTableSqlite& S : TablesSqlite)
    if (S.Lignes.size() >= 1000)
      std::printf("  %-48s %7s articles\n", StringVersUtf8(S.Nom).c_str(),
                  banc::Milliers(static_cast<long long>(S.Lignes.size())).c_str());
  std::printf("reading into staging (both passes, report, links)     %8.4f s  (%9.0f articles/s)\n", Lecture,
              Articles / Lecture);
  std::printf("libxml2 SAX alone over the same files (both passes)   %8.4f s\n", Sax);
  std::printf("SQLite in memory: the same rows, one transaction      %8.4f s\n", Sqlite);
  // The last ratio sets the reading against the sum of both parts, as it does the work of each:
  // parsing the files and storing indexed rows.
  std::printf("ratios: reading / SAX %.1f, reading / SQLite %.1f, reading / (SAX + SQLite) %.2f\n", Lecture / Sax,
              Lecture / Sqlite, Lecture / (Sax + Sqlite));
  // Given an error code, the removal does not throw, and a folder that cannot be deleted leaves
  // the result of the run unchanged.
  fs::remove_all(Dossier, Ignore);
  return 0;
}
