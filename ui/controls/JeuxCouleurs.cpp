/*
 * Holds the skin's colour sets as a constant table of red-green-blue values and serves them as
 * ready TColor records. The first lookup converts the whole table once; later ones return
 * references into that single copy. Callers reach a set by position, by name or through three
 * fixed accessors, and the order of the rows ties these together.
 */
#include "ui/controls/JeuxCouleurs.h"

#include <array>

#include "core/base/Collation.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {
// A colour written as red-green-blue hexadecimal, turned into the platform's byte order.
constexpr TColor RVB(Cardinal A) { return ((A >> 16) & 0xFF) | (A & 0xFF00) | ((A & 0xFF) << 16); }

// One row as written in the source: a UTF-8 name and its shades in the order of the colour fields
// of TJeuxCouleurs.
struct TJeuConstant {
  const char* Nom;
  Cardinal C[7];
};

// The row order is the public index, and the INDEX_ constants below point into it: moving or
// inserting a row means adjusting them.
constexpr std::array<TJeuConstant, NOMBRE_JEUX_COULEURS> Jeux{{
    {"Amande", {0xFBFFF2, 0xDFE5CF, 0xC6D1AA, 0xB8CC8C, 0x92A663, 0x687D36, 0x4B6411}},
    {"Ardoise", {0xF1F0FF, 0xD1CFE5, 0xC5C3D6, 0xADABBB, 0x9593A4, 0x6D6B82, 0x514F60}},
    {"Azur", {0xE6F2FF, 0xC2D8F3, 0xA1C1E6, 0x73A8E6, 0x3F85D4, 0x2073D3, 0x0063D4}},
    {"Banquise", {0xE5F7FF, 0xB6D4E2, 0xA3CFE3, 0x7AC1E2, 0x4FB4E3, 0x2585B1, 0x0279B0}},
    {"Bleuet", {0xF2F6FF, 0xC6D5FC, 0x9EB8FC, 0x80A3FE, 0x4377FB, 0x054BFC, 0x003B99}},
    {"Bonbon", {0xFFF2F9, 0xF2CEE0, 0xFBB2D7, 0xFB93C8, 0xF163AB, 0xDE2C85, 0xCC0066}},
    {"Caramel", {0xFFF9F2, 0xFFE7CC, 0xFFC68C, 0xFFB266, 0xF2973D, 0xBF6913, 0x994C00}},
    {"Chamois", {0xFAFBEE, 0xEDEED7, 0xD6D7B2, 0xC8CA99, 0xB3B57C, 0x969861, 0x7C7E51}},
    {"Chocolat", {0xFFF8F2, 0xF2DFCE, 0xE5BDA1, 0xD7A47F, 0xBF8256, 0x995B2E, 0x733D17}},
    {"Fraise", {0xFFF2F2, 0xF2DADA, 0xF2AAAA, 0xFA9999, 0xE75555, 0xCC2525, 0x990808}},
    {"Givré", {0xF2FCFF, 0xCEEAF2, 0xACDAE5, 0x82C7D9, 0x56AABF, 0x2E8499, 0x176073}},
    {"Iris", {0xF2F4FF, 0xD9DDFA, 0xB6BDF2, 0x919DF2, 0x707BCC, 0x4754B3, 0x2A368C}},
    {"Mandarine", {0xFFF5ED, 0xFCDEC8, 0xFBC7A1, 0xFEB680, 0xFD9243, 0xEE6602, 0xCC4400}},
    {"Mauve", {0xFFF2FF, 0xEFCDEF, 0xDEA1DF, 0xD583D6, 0xBE60BF, 0xA11FA4, 0x850287}},
    {"Menthe", {0xF2FFF5, 0xCEF2D5, 0xB8E5C1, 0x98D9A5, 0x69BF7A, 0x3D9950, 0x227332}},
    {"Noisette", {0xFFF7E5, 0xE5DBC3, 0xCCBA8F, 0xC8AE71, 0xA68A4B, 0x7E611C, 0x644601}},
    {"Olive", {0xFEFFE5, 0xF1F2C2, 0xD6D98D, 0xC9CC66, 0xAFB33E, 0x898C1C, 0x63660A}},
    {"Prairie", {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
    {"Souris", {0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
    {"Tomette", {0xFFF4F2, 0xF2D3CE, 0xE5BDB8, 0xD9968D, 0xBF6B60, 0x994136, 0x73271D}},
    {"Violette", {0xFAF2FF, 0xECD8F9, 0xD4B8E5, 0xCBA1E5, 0xA970CC, 0x8042A6, 0x5D2680}},
}};
// Positions counted from zero: "Amande" is 0, so the seventeenth row, "Olive", is 16.
constexpr Integer INDEX_OLIVE = 16, INDEX_SOURIS = 18, INDEX_VIOLETTE = 20;

const std::array<TJeuxCouleurs, NOMBRE_JEUX_COULEURS>& Tableau() {
  // Built on first use and not deleted, so the references handed out stay valid until the process
  // ends.
  static const auto* T = [] {
    auto* R = new std::array<TJeuxCouleurs, NOMBRE_JEUX_COULEURS>();
    for (size_t I = 0; I < Jeux.size(); ++I) {
      // RVB swaps the outer bytes: 0xFBFFF2 becomes 0xF2FFFB.
      const auto& C = Jeux[I].C;
      (*R)[I] = {RVB(C[0]), RVB(C[1]), RVB(C[2]), RVB(C[3]), RVB(C[4]), RVB(C[5]), RVB(C[6]), Utf8VersString(Jeux[I].Nom)};
    }
    return R;
  }();
  return *T;
}
}  // namespace

// The OR is 0 only when each colour is 0; Nom plays no part.
bool TJeuxCouleurs::EstVide() const {
  return (CouleurLight | CouleurLegere | CouleurClaire | CouleurMoyen1 | CouleurMoyen2 | CouleurFoncee | CouleurSombre) == 0;
}

const TJeuxCouleurs& JeuCouleursParIndex(Integer AIndex) {
  // The range is checked before the cast, since a negative index would become a huge size_t.
  if (AIndex < 0 || AIndex >= NOMBRE_JEUX_COULEURS) return JeuCouleursSouris();
  return Tableau()[size_t(AIndex)];
}

String NomJeuCouleurs(Integer AIndex) {
  if (AIndex < 0 || AIndex >= NOMBRE_JEUX_COULEURS) return {};
  return Tableau()[size_t(AIndex)].Nom;
}

// Both names go through MajusculesFr before they are compared. When none matches, AJeu is left as
// it was.
bool ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) {
  const String Cherche = MajusculesFr(ANom);
  for (const TJeuxCouleurs& J : Tableau())
    if (MajusculesFr(J.Nom) == Cherche) {
      AJeu = J;
      return true;
    }
  return false;
}

const TJeuxCouleurs& JeuCouleursSouris() { return Tableau()[INDEX_SOURIS]; }
const TJeuxCouleurs& JeuCouleursOlive() { return Tableau()[INDEX_OLIVE]; }
const TJeuxCouleurs& JeuCouleursViolette() { return Tableau()[INDEX_VIOLETTE]; }

}  // namespace qv
