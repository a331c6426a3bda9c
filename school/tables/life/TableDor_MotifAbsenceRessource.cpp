/*
 * Describes the built-in motives of resource absences and finds the article that stands for each.
 * A constant table gives the model of each origin, while the numbers of the actual articles are
 * kept per origin in FPreExistants. A search tries the kept number first, then the origin index,
 * then the label.
 */
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"

#include <iterator>

#include "core/base/Exception.h"
#include "school/tables/timetable/Type_RessourcesParGenre.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

// The built-in motives, in the order of their origins (from OCMAR_Pre_Maladie): the label, the
// colour and the status of a teacher and of a class-like resource (a room gets none).
struct TMotifRessourcePredefini {
  const char16_t* Libelle;
  Integer Couleur;
  TypeStatutMotif Professeur;
  TypeStatutMotif Classe;
};
constexpr TMotifRessourcePredefini cMotifsRessourcePredefinis[] = {
    {u"Maladie", 0x00FFFF, Personnel, SMAucun},
    {u"Garde d'enfant", 0x0000FF, Personnel, SMAucun},
    {u"Evènement familial", 0xFF8080, Personnel, SMAucun},
    {u"Convenance personnelle", 0xFF0000, Personnel, SMAucun},
    {u"Examens", 0x40FF00, Personnel, SMAucun},
    {u"Autres", 0xFF80FF, Personnel, SMAucun},
    {u"Formations et concours", 0xFFFF00, Administratif, SMAucun},
    {u"Syndicat", 0x808040, Administratif, SMAucun},
    {u"Fonctions électives", 0x0080FF, Administratif, SMAucun},
    {u"Réunions internes", 0x008080, Administratif, SMAucun},
    {u"Sortie pédagogique", 0x800080, Accompagnateur, AbsEleve},
    {u"Activité sportive", 0x808000, Accompagnateur, AbsEleve},
    {u"Activité culturelle", 0xF0CAA6, Accompagnateur, AbsEleve},
    {u"Métiérama", 0x000080, Accompagnateur, AbsEleve},
    {u"Stage", 0xFF00FF, SMAucun, AbsEleve},
};
// The rows are reached by origin minus 1, so their count must match the last origin.
static_assert(std::size(cMotifsRessourcePredefinis) == OCMAR_Pre_Stage);

}  // namespace

void TXiMotifAbsenceRessource::Vider() {
  TXiMotifAbsenceRessource_Base::Vider();
  // The kept numbers point to articles the base has just removed, so they must go with them.
  FPreExistants = {};
}

Cardinal TXiMotifAbsenceRessource::GetNumeroMotifPreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine) const noexcept {
  const auto I = static_cast<size_t>(AOrigine);
  // The array has 16 slots, 0 to 15, for 15 built-in origins; slot 0 stands for no built-in motive
  // and is not read.
  return I > 0 && I < FPreExistants.size() ? FPreExistants[I] : 0;
}

void TXiMotifAbsenceRessource::SetNumeroMotifPreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                                         Cardinal ANumero) {
  const auto I = static_cast<size_t>(AOrigine);
  if (I >= FPreExistants.size()) throw ERangeError(u"SetNumeroMotifPreExistant");
  // The change goes through the helper, not a plain assignment, because the kept numbers follow
  // the transaction levels.
  ChangerEtatPropre(*this, FPreExistants[I], ANumero);
}

Cardinal TXiMotifAbsenceRessource::ChercherMotifPreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine) const {
  // The kept number is returned as it is, without a check that the article still exists.
  if (const Cardinal N = GetNumeroMotifPreExistant(AOrigine)) return N;
  if (AOrigine == OCMAR_Utilisateur || AOrigine > OCMAR_Pre_Stage) return 0;
  TypeMotifAbsenceRessource LCle{};
  LCle.OrigineCreation = AOrigine;
  if (const Cardinal N = NumeroDeCleFiltree(FIndexOrigine, LCle)) return N;
  // The label comes last because it says nothing of the origin: a motive the user created as
  // "Stage" can be returned here for the built-in one.
  return NumeroDeLibelle(cMotifsRessourcePredefinis[AOrigine - 1].Libelle);
}

bool TXiMotifAbsenceRessource::EstMotifPreExistant(Cardinal ANumero) const {
  const TArticle<TypeMotifAbsenceRessource>* L = nullptr;
  // L is filled only when the article is found, so the order of the two tests matters.
  return ChercherArticle(ANumero, L) && EstArticlePredefini(L->FContenu);
}

TypeStatutMotif TXiMotifAbsenceRessource::GetStatutMotif(Cardinal ANumero, TypeGenreRessource AGenre) const {
  const TArticle<TypeMotifAbsenceRessource>* L = nullptr;
  // The genre is checked first because it serves as an index into StatutMotif below.
  if (!EstGenreRessource(AGenre) || !ChercherArticle(ANumero, L)) return SMAucun;
  return L->FContenu.StatutMotif[AGenre];
}

TypeMotifAbsenceRessource TXiMotifAbsenceRessource::GetArticlePreExistant(TypeOrigineCreationMotifAbsenceRessource AOrigine) {
  TypeMotifAbsenceRessource M{};
  M.OrigineCreation = AOrigine;
  M.CouleurMotif = 0xFFFFFF;
  if (AOrigine == OCMAR_Utilisateur || AOrigine > OCMAR_Pre_Stage) {
    // An origin beyond the enumeration is brought back to the user's, so the model never carries
    // an unknown one.
    M.OrigineCreation = OCMAR_Utilisateur;
    return M;
  }
  const TMotifRessourcePredefini& P = cMotifsRessourcePredefinis[AOrigine - 1];
  M.Libelle = P.Libelle;
  M.CouleurMotif = P.Couleur;
  M.StatutMotif[Professeur] = P.Professeur;
  // Groups, classes and class parts share one status. Origin 11, "Sortie pédagogique", gives
  // Accompagnateur to a teacher and AbsEleve to these three; the other genres keep the empty
  // article's value.
  for (const TypeGenreRessource G : {Groupe, TypeGenreRessource::Classe, PartieDivision}) M.StatutMotif[G] = P.Classe;
  return M;
}

TypeOrigineCreationMotifAbsenceRessource TXiMotifAbsenceRessource::OrigineDeLibelle(StringView ALibelle) {
  // The helper tells whether the texts differ, hence the negation: "evenement familial" equals the
  // third label and gives origin 3.
  for (size_t I = 0; I < std::size(cMotifsRessourcePredefinis); ++I)
    if (!ChainesDifferentesSansCasseNiAccents(ALibelle, cMotifsRessourcePredefinis[I].Libelle))
      return static_cast<TypeOrigineCreationMotifAbsenceRessource>(I + 1);
  return OCMAR_Utilisateur;
}

}  // namespace qv
