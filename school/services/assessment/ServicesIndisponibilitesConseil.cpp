/*
 * Adds and removes closed ranges of places for two kinds of owner, a class council or a
 * participant of a council session, with one shared pair of algorithms. AjouterPlage and
 * EnleverPlage know no table: they work through the three callbacks of a TPlagesProprietaire,
 * which PlagesDeConseil and PlagesDeParticipant bind to a service, its table and an owner. The
 * public methods check the owner's council or session, then the order of the bounds, and only then
 * run the algorithm. Its changes come back through the service's own Creer and Supprimer, so
 * stored ranges are replaced rather than edited in place.
 */
#include "school/services/assessment/ServicesIndisponibilitesConseil.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "services/ServicesBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceIndisponibiliteConseil, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceIndisponibiliteParticipantConseil, TServicesBaseTransactionnel)
QV_SERVICE_LOCAL(TServiceIndisponibiliteConseil)
QV_SERVICE_LOCAL(TServiceIndisponibiliteParticipantConseil)

namespace {

// One owner's ranges (a council's; a session's participant's), in the owner's list order, and
// how one is deleted and one created.
struct TPlage {
  // The range's number in its table, which Supprimer needs to delete it.
  Cardinal Numero;
  // Both ends belong to the range: Debut 4 and Fin 4 is one place.
  Cardinal Debut;
  Cardinal Fin;
};
struct TPlagesProprietaire {
  // Reads the table afresh at each call; AjouterPlage relies on this to see its own deletions when
  // it starts again.
  std::function<std::vector<TPlage>()> Lister;
  std::function<void(Cardinal)> Supprimer;
  std::function<void(Cardinal, Cardinal)> Creer;
};

// Guards the "+ 1" of the touching tests: on the highest place it would wrap to 0 and match a
// range that starts at 0.
constexpr Cardinal cPlaceMax = std::numeric_limits<Cardinal>::max();

// Equal bounds pass, as a range of one place. The algorithms below count on ADebut <= AFin, so
// this runs before them.
void VerifierPlage(TXiClientServeur_* ATable, Cardinal ADebut, Cardinal AFin) {
  if (ADebut > AFin) LeverModificationImpossible(ATable);
}

// [A, B] joined to the owner's ranges: the first one that overlaps it widens it (nothing changed
// when it already covers it) or the first one that touches it extends it; that one is deleted
// and the walk starts again with the wider range, until none overlaps or touches: then it is
// created.
void AjouterPlage(const TPlagesProprietaire& AProprietaire, Cardinal A, Cardinal B) {
  // Each new turn follows one deletion, so the walk ends. With [1, 3] and [6, 8] stored, adding
  // [4, 5] first absorbs [1, 3] and becomes [1, 5], then absorbs [6, 8], and [1, 8] is created.
  for (;;) {
    bool Elargie = false;
    for (const TPlage& U : AProprietaire.Lister()) {
      // Both bounds are inclusive, so [1, 4] and [4, 6] overlap on place 4.
      if (U.Debut <= B && A <= U.Fin) {
        const Cardinal Debut = std::min(A, U.Debut), Fin = std::max(B, U.Fin);
        // U already covers [A, B]: for [6, 7] against [5, 9] the union is [5, 9] again. Leaving
        // here keeps U and its number.
        if (Debut == U.Debut && Fin == U.Fin) return;
        A = Debut;
        B = Fin;
      } else if (B != cPlaceMax && B + 1 == U.Debut) {
        // Touching on the right: [4, 5] before [6, 8] becomes [4, 8]. A is already the lower
        // start.
        B = U.Fin;
      } else if (U.Fin != cPlaceMax && A == U.Fin + 1) {
        A = U.Debut;
      } else {
        continue;
      }
      // U's places are now inside [A, B], so its article goes before the joined one is created.
      AProprietaire.Supprimer(U.Numero);
      Elargie = true;
      // The list in hand still holds the deleted range, and ranges passed over earlier may now
      // touch. Adding [4, 5] to [10, 12] and [6, 9] skips [10, 12] at first, then meets it once
      // [A, B] is [4, 9].
      break;
    }
    if (!Elargie) break;
  }
  // The joined range is a new article, even when it only extends one that existed: the numbers of
  // the absorbed ranges are gone.
  AProprietaire.Creer(A, B);
}

// [A, B] taken out of the owner's ranges: the first one that overlaps it is deleted, its parts
// outside [A, B] created anew, and what is left of [A, B] on either side of it taken out in turn.
void EnleverPlage(const TPlagesProprietaire& AProprietaire, Cardinal A, Cardinal B) {
  // With [5, 20] stored, removing [8, 12] deletes it and creates [5, 7] and [13, 20]. With [8, 10]
  // stored, removing [5, 12] deletes it and goes on with [5, 7] and [11, 12]. An owner without
  // ranges is left as he is.
  for (const TPlage& U : AProprietaire.Lister()) {
    if (U.Debut > B || U.Fin < A) continue;
    AProprietaire.Supprimer(U.Numero);
    // Either the request sticks out on the left and that part is still to be looked for, or U does
    // and that part is kept. Equal starts leave nothing to do. Neither "- 1" can go below 0, as
    // the bound it lowers is greater than another one.
    if (U.Debut > A)
      EnleverPlage(AProprietaire, A, U.Debut - 1);
    else if (U.Debut < A)
      AProprietaire.Creer(U.Debut, A - 1);
    // The same on the right; the "+ 1" cannot overflow, since the bound it raises is lower than
    // another one.
    if (U.Fin < B)
      EnleverPlage(AProprietaire, U.Fin + 1, B);
    else if (U.Fin > B)
      AProprietaire.Creer(B + 1, U.Fin);
    // The list being walked dates from before the deletion; the calls above read a new one for
    // what is left of the request.
    return;
  }
}

// Serves both tables, whose articles each have PlaceDebut and PlaceFin. Keeps the order of
// ANumeros and copies the bounds, so the result doesn't depend on articles deleted afterwards.
template <class TTable>
std::vector<TPlage> Plages(const TTable* ATable, const TCardinalDynArray& ANumeros) {
  std::vector<TPlage> R;
  R.reserve(ANumeros.size());
  for (const Cardinal N : ANumeros) {
    const auto& I = ATable->Lire(N);
    R.push_back({N, I.PlaceDebut, I.PlaceFin});
  }
  return R;
}

}  // namespace

// ---- TServiceIndisponibiliteConseil

TServiceIndisponibiliteConseil::TServiceIndisponibiliteConseil(TListeProxiesServicesInvocables* AListeProxies,
                                                               TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceIndisponibiliteConseil)) {}

void TServiceIndisponibiliteConseil::CreerSurModele(const TypeIndisponibiliteConseil& AIndisponibiliteConseil,
                                                    Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AIndisponibiliteConseil);
}

void TServiceIndisponibiliteConseil::Creer(Cardinal ANumeroConseil, Cardinal APlaceDebut, Cardinal APlaceFin,
                                           Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeIndisponibiliteConseil& I) {
    I.NumeroConseil = ANumeroConseil;
    I.PlaceDebut = APlaceDebut;
    I.PlaceFin = APlaceFin;
  });
}

void TServiceIndisponibiliteConseil::ModifierPlaces(Cardinal ANumeroIndisponibiliteConseil, Cardinal APlaceDebut,
                                                    Cardinal APlaceFin) {
  ModifierArticleExistant(FTable, ANumeroIndisponibiliteConseil, [&](TypeIndisponibiliteConseil& I) {
    I.PlaceDebut = APlaceDebut;
    I.PlaceFin = APlaceFin;
  });
}

TRef<IResultat> TServiceIndisponibiliteConseil::ModifierPlacesTableau(
    const TCardinalDynArray& ATableauIndisponibilitesConseil, Cardinal APlaceDebut, Cardinal APlaceFin,
    TypeOptionOperationTableau AOption) {
  // Each number goes through ModifierPlaces and gets the same two places.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauIndisponibilitesConseil, AOption,
                          [&](Cardinal N) { ModifierPlaces(N, APlaceDebut, APlaceFin); }, false);
}

namespace {

// The callbacks capture the pointers and the council's number by value, so they stay usable after
// this function returns; the service and the table must outlive them.
TPlagesProprietaire PlagesDeConseil(TServiceIndisponibiliteConseil* AService, TXiIndisponibiliteConseil* ATable,
                                    Cardinal AConseil) {
  return {[=] { return Plages(ATable, ATable->GetListeIndisponibilitesDeConseil(AConseil)); },
          [=](Cardinal N) { AService->Supprimer(N); },
          [=](Cardinal ADebut, Cardinal AFin) {
            Cardinal N = 0;
            // Creer hands back the new number, which the algorithms have no use for.
            AService->Creer(AConseil, ADebut, AFin, N);
          }};
}

}  // namespace

void TServiceIndisponibiliteConseil::EnleverAuConseil(Cardinal ANumeroConseilDeClasse, Cardinal AEffaceDebut,
                                                      Cardinal AEffaceFin) {
  VerifierReference<TXiConseilDeClasse>(BaseXi(), ANumeroConseilDeClasse, false);
  VerifierPlage(FTable, AEffaceDebut, AEffaceFin);
  EnleverPlage(PlagesDeConseil(this, FTable, ANumeroConseilDeClasse), AEffaceDebut, AEffaceFin);
}

void TServiceIndisponibiliteConseil::AjouterAuConseil(Cardinal ANumeroConseilDeClasse, Cardinal AAjoutDebut,
                                                      Cardinal AAjoutFin) {
  // The checks, the deletions and the final creation share one transaction, since joining can
  // delete several ranges before the one that replaces them exists.
  DansTransaction(this, [&] {
    VerifierReference<TXiConseilDeClasse>(BaseXi(), ANumeroConseilDeClasse, false);
    VerifierPlage(FTable, AAjoutDebut, AAjoutFin);
    AjouterPlage(PlagesDeConseil(this, FTable, ANumeroConseilDeClasse), AAjoutDebut, AAjoutFin);
  });
}

void TServiceIndisponibiliteConseil::Supprimer(Cardinal ANumeroIndisponibiliteConseil) {
  TXi_::VerifierArticle(FTable, ANumeroIndisponibiliteConseil, false);
  FTable->Supprimer(ANumeroIndisponibiliteConseil);
}

TRef<IResultat> TServiceIndisponibiliteConseil::SupprimerTableau(const TCardinalDynArray& ATableauIndisponibilitesConseil,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauIndisponibilitesConseil, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// ---- TServiceIndisponibiliteParticipantConseil

TServiceIndisponibiliteParticipantConseil::TServiceIndisponibiliteParticipantConseil(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceIndisponibiliteParticipantConseil)) {
  // The participant's table is the one of his kind.
  DeclarerNumerosParGenre<TypeParticipantConseil>(
      AListeProxies, IServiceIndisponibiliteParticipantConseil::IID, ABaseXiDor,
      {{u"Creer", u"ANumeroParticipant"},
       {u"EnleverAuParticipantConseil", u"ANumeroParticipant"},
       {u"AjouterAuParticipantConseil", u"ANumeroParticipant"}},
      u"AGenreParticipant");
}

void TServiceIndisponibiliteParticipantConseil::Creer(Cardinal ANumeroSession, Cardinal APlaceDebut, Cardinal APlaceFin,
                                                      TypeParticipantConseil AGenreParticipant,
                                                      Cardinal ANumeroParticipant, Cardinal& ANumeroCree) {
  // The session, the kind and the participant's number together name the owner;
  // PlagesDeParticipant compares the same three to find his ranges again.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeIndisponibiliteParticipantConseil& I) {
    I.NumeroSession = ANumeroSession;
    I.PlaceDebut = APlaceDebut;
    I.PlaceFin = APlaceFin;
    I.GenreParticipant = AGenreParticipant;
    I.NumeroParticipant = ANumeroParticipant;
  });
}

void TServiceIndisponibiliteParticipantConseil::ModifierPlaces(Cardinal ANumeroIndisponibiliteParticipantConseil,
                                                               Cardinal APlaceDebut, Cardinal APlaceFin) {
  ModifierArticleExistant(FTable, ANumeroIndisponibiliteParticipantConseil,
                          [&](TypeIndisponibiliteParticipantConseil& I) {
                            I.PlaceDebut = APlaceDebut;
                            I.PlaceFin = APlaceFin;
                          });
}

void TServiceIndisponibiliteParticipantConseil::DecalerSurModification(Cardinal ANumeroIndisponibiliteParticipantConseil,
                                                                       Integer AOffSetDateDebut,
                                                                       Integer ADureeParJourSession) {
  // Leaves before the article is read, so a zero offset neither looks at the number nor writes
  // anything.
  if (AOffSetDateDebut == 0) return;
  const TypeIndisponibiliteParticipantConseil I = FTable->Lire(ANumeroIndisponibiliteParticipantConseil);
  // Wrapping 32-bit arithmetic, as the places are stored.
  const Cardinal Decalage = Cardinal(AOffSetDateDebut) * Cardinal(ADureeParJourSession);
  // An offset of 2 days of 10 places moves [25, 27] to [5, 7]. A negative offset moves later: with
  // -1, the wrapped subtraction adds 10 and [5, 7] becomes [15, 17]. The length stays the same.
  ModifierPlaces(ANumeroIndisponibiliteParticipantConseil, I.PlaceDebut - Decalage, I.PlaceFin - Decalage);
}

TRef<IResultat> TServiceIndisponibiliteParticipantConseil::DecalerTableauSurModification(
    const TCardinalDynArray& ATableauIndisposParticipant, Integer AOffSetDateDebut, Integer ADureeParJourSession,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauIndisposParticipant, AOption,
                          [&](Cardinal N) { DecalerSurModification(N, AOffSetDateDebut, ADureeParJourSession); },
                          false);
}

namespace {

TPlagesProprietaire PlagesDeParticipant(TServiceIndisponibiliteParticipantConseil* AService,
                                        TXiIndisponibiliteParticipantConseil* ATable, Cardinal ASession,
                                        TypeParticipantConseil AGenre, Cardinal AParticipant) {
  return {[=] {
            TCardinalDynArray Numeros;
            // The table lists by session, so the participant is picked out here. His number alone
            // is not enough: participants of two kinds come from different tables and may both
            // have number 7.
            for (const Cardinal N : ATable->GetListeIndisponibilitesDeSession(ASession)) {
              const auto& I = ATable->Lire(N);
              if (I.GenreParticipant == AGenre && I.NumeroParticipant == AParticipant) Numeros.push_back(N);
            }
            return Plages(ATable, Numeros);
          },
          [=](Cardinal N) { AService->Supprimer(N); },
          [=](Cardinal ADebut, Cardinal AFin) {
            Cardinal N = 0;
            AService->Creer(ASession, ADebut, AFin, AGenre, AParticipant, N);
          }};
}

}  // namespace

void TServiceIndisponibiliteParticipantConseil::EnleverAuParticipantConseil(Cardinal ANumeroSession,
                                                                            TypeParticipantConseil AGenreParticipant,
                                                                            Cardinal ANumeroParticipant,
                                                                            Cardinal AEffaceDebut, Cardinal AEffaceFin) {
  // Here true lets session 0 through, where the council's methods pass false and refuse 0.
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, true);
  VerifierPlage(FTable, AEffaceDebut, AEffaceFin);
  EnleverPlage(PlagesDeParticipant(this, FTable, ANumeroSession, AGenreParticipant, ANumeroParticipant), AEffaceDebut,
               AEffaceFin);
}

void TServiceIndisponibiliteParticipantConseil::AjouterAuParticipantConseil(Cardinal ANumeroSession,
                                                                            TypeParticipantConseil AGenreParticipant,
                                                                            Cardinal ANumeroParticipant,
                                                                            Cardinal AAjoutDebut, Cardinal AAjoutFin) {
  VerifierReference<TXiSessionConseil>(BaseXi(), ANumeroSession, true);
  VerifierPlage(FTable, AAjoutDebut, AAjoutFin);
  AjouterPlage(PlagesDeParticipant(this, FTable, ANumeroSession, AGenreParticipant, ANumeroParticipant), AAjoutDebut,
               AAjoutFin);
}

void TServiceIndisponibiliteParticipantConseil::Supprimer(Cardinal ANumeroIndisponibiliteParticipantConseil) {
  TXi_::VerifierArticle(FTable, ANumeroIndisponibiliteParticipantConseil, false);
  // The article is checked before the transaction is opened; the deletion alone runs inside it.
  DansTransaction(this, [&] { FTable->Supprimer(ANumeroIndisponibiliteParticipantConseil); });
}

TRef<IResultat> TServiceIndisponibiliteParticipantConseil::SupprimerTableau(
    const TCardinalDynArray& ATableauIndisponibilitesParticipantConseil, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauIndisponibilitesParticipantConseil,
                          AOption, [&](Cardinal N) { Supprimer(N); }, false);
}

}  // namespace qv
