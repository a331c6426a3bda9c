// The build tool that embeds the published web files of wwwroot into the program.
//
//   qv-tamponner-web <wwwroot> <instance> <main declaration, relative to wwwroot> <output.cpp>
//
// Every regular file below wwwroot becomes an embedded file named by NomRessource(instance,
// its name relative to wwwroot). Before that the declarations are stamped: in each declaration
// file named by the main one, every "fichier" element (groups excepted) whose file is embedded
// gets the "CRC" attribute of the file's bytes, then the main declaration's "declaration"
// element gets the "CRC" of the stamped declaration. The checksums are those of the program
// (http/ProtectionCRCFichierRessource.cpp is compiled into this tool). The output is written
// only when it changed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "core/base/Unicode.h"
#include "core/config/Xml.h"
#include "core/objets/Mathematique.h"
#include "http/OutilsHttp.h"
#include "http/ProtectionCRCFichierRessource.h"

namespace fs = std::filesystem;
using namespace qv;

namespace {

String Cle(StringView ANom) {
  String R(ANom);
  for (WideChar& C : R)
    if (C == u'/') C = u'\\';
  return MinusculesAscii(R);
}

String Protege(const std::string& AOctets) {
  return TProtectionCRCFichierRessource::CalculerCRC32Protege(
      TMethodesMathematique::Crc32(AOctets.data(), static_cast<Cardinal>(AOctets.size())));
}

struct TFichier {
  String Nom;  // relative to wwwroot, "\" delimited
  std::string Octets;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: qv-tamponner-web <wwwroot> <instance> <main.xml relatif> <sortie.cpp>\n";
    return 2;
  }
  try {
    const fs::path Racine = argv[1];
    const String Instance = Utf8VersString(argv[2]);
    std::map<String, TFichier> Fichiers;  // by lower-cased name
    for (const auto& E : fs::recursive_directory_iterator(Racine)) {
      if (!E.is_regular_file()) continue;
      std::ifstream F(E.path(), std::ios::binary);
      std::ostringstream Tampon;
      Tampon << F.rdbuf();
      String Nom = Utf8VersString(fs::relative(E.path(), Racine).generic_string());
      for (WideChar& C : Nom)
        if (C == u'/') C = u'\\';
      Fichiers[Cle(Nom)] = {Nom, Tampon.str()};
    }

    const auto Principale = Fichiers.find(Cle(Utf8VersString(argv[3])));
    if (Principale == Fichiers.end()) throw std::runtime_error(std::string("déclaration absente : ") + argv[3]);
    TDocumentXml Main = TDocumentXml::Analyser(Principale->second.Octets);
    for (TNoeudXml Decl : Main.Racine().Enfants()) {
      if (!Decl.EstElement() || Decl.Nom() != u"declaration") continue;
      const auto Declaration = Fichiers.find(Cle(Decl.Texte()));
      if (Declaration == Fichiers.end()) continue;
      TDocumentXml Doc = TDocumentXml::Analyser(Declaration->second.Octets);
      for (TNoeudXml Fichier : Doc.Racine().Enfants()) {
        if (!Fichier.EstElement() || Fichier.Nom() != u"fichier" || Fichier.Attribut(u"commande") == u"regrouper")
          continue;
        const TNoeudXml Nom = Fichier.SelectionnerElement(u"nom");
        if (Nom.EstNul()) continue;
        const auto Cible = Fichiers.find(Cle(RemplacerTexte(RemplacerTexte(Nom.Texte(), u"_PLUS_", u"+"), u"_MOINS_", u"-")));
        if (Cible != Fichiers.end()) Fichier.DefinirAttribut(u"CRC", Protege(Cible->second.Octets));
      }
      Declaration->second.Octets = Doc.VersOctets(false);
      Decl.DefinirAttribut(u"CRC", Protege(Declaration->second.Octets));
    }
    Principale->second.Octets = Main.VersOctets(false);

    std::ostringstream Sortie;
    Sortie << "// Written by qv-tamponner-web (http/ressources/TamponnerFichiersWeb.cpp) from wwwroot.\n"
           << "#include \"http/TraitementRequeteFichier.h\"\n\nnamespace qv {\nnamespace {\n";
    std::ostringstream Recensement;
    int N = 0;
    for (const auto& [CleFichier, F] : Fichiers) {
      Sortie << "const char KFichierWeb" << N << "[] = {";
      for (unsigned char C : F.Octets) Sortie << static_cast<int>(static_cast<signed char>(C)) << ',';
      Sortie << "0};\n";
      Recensement << "  RecenserRessourceProgramme(u\"" << StringVersUtf8(NomRessource(Instance, F.Nom))
                  << "\", std::string_view(KFichierWeb" << N << ", " << F.Octets.size() << "));\n";
      ++N;
    }
    Sortie << "}  // namespace\n\nvoid RecenserFichiersWebEmbarques() {\n"
           << Recensement.str() << "}\n\n}  // namespace qv\n";
    const std::string Texte = Sortie.str();
    std::ifstream Ancien(argv[4], std::ios::binary);
    std::ostringstream AncienTexte;
    AncienTexte << Ancien.rdbuf();
    if (AncienTexte.str() != Texte) std::ofstream(argv[4], std::ios::binary) << Texte;
    return 0;
  } catch (const std::exception& E) {
    std::cerr << "qv-tamponner-web : " << E.what() << '\n';
    return 1;
  }
}
