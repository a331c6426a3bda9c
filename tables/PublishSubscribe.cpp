/*
 * Delivers events to callbacks held in a tree of words. Subscribing and deactivating go through
 * Creer, which extends the path found by Trouver; unsubscribing and changes of activation end in
 * Elaguer, which removes nodes left bare. Raising takes the deepest node from Trouver, and
 * NotifierDepuis climbs from there to the root. Callbacks may change the tree during that climb,
 * so each callback list is copied and the nodes pruned meanwhile stay alive until the outermost
 * raise ends.
 */
#include "tables/PublishSubscribe.h"

#include <algorithm>

namespace qv {

// ---------------------------------------------------------------------------------------------
// TNoeudEvenement

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, Integer ANiveau, String AContenu)
    : FContenu(std::move(AContenu)), FParent(AParent), FNiveau(ANiveau), FHashContenu(HashContenu(FContenu)) {}

// Lets Enfant reject a word without comparing its text. API gives 0x03000000 + 0x00410000 +
// 0x00005000 + 0x00000049 = 0x03415049. Words of equal length and ending, such as XAPI and YAPI,
// share a key, which is why Enfant compares the text as well.
Cardinal TNoeudEvenement::HashContenu(StringView AContenu) noexcept {
  const size_t L = AContenu.size();
  Cardinal H = static_cast<Cardinal>(L) << 24;
  if (L >= 1) H += static_cast<Cardinal>(AContenu[L - 1]);
  if (L >= 2) H += static_cast<Cardinal>(AContenu[L - 2]) << 8;
  if (L >= 3) H += static_cast<Cardinal>(AContenu[L - 3]) << 16;
  return H;
}

TNoeudEvenement* TNoeudEvenement::Enfant(StringView AMot, Cardinal AHash) const noexcept {
  for (const auto& E : FSuffixes)
    if (E->FHashContenu == AHash && E->FContenu == AMot) return E.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// TPublisher

namespace {
// The pruned nodes kept for reuse: a path's depth or so.
constexpr size_t CNoeudsLibresGardes = 8;
}  // namespace

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(nullptr, 0, String())) {
  // Room made now: a node pruned never waits on an allocation.
  FNoeudsLibres.reserve(CNoeudsLibresGardes);
}

TPublisher::~TPublisher() = default;

template <class TChemin>
TNoeudEvenement* TPublisher::Trouver(TNoeudEvenement* ANoeud, const TChemin& AChemin, bool AAvecDesactives) {
  for (;;) {
    // Tested before arrival, so a deactivated end node silences the event too, and a deactivated
    // root silences every event.
    if (!AAvecDesactives && ANoeud->FNbDesactivations > 0) return nullptr;
    // FNiveau is both the node's depth and the index of the next word to match. With only A in the
    // tree, the path A, B reaches A at level 1, finds no child for word 1 and returns A.
    if (static_cast<size_t>(ANoeud->FNiveau) == AChemin.size()) return ANoeud;
    const StringView LMot = AChemin[static_cast<size_t>(ANoeud->FNiveau)];
    TNoeudEvenement* LEnfant = ANoeud->Enfant(LMot, TNoeudEvenement::HashContenu(LMot));
    if (!LEnfant) return ANoeud;
    ANoeud = LEnfant;
  }
}

template <class TChemin>
TNoeudEvenement* TPublisher::Creer(const TChemin& AChemin) {
  // Deactivated nodes must be found here, otherwise the search could return null and the loop
  // below would dereference it.
  TNoeudEvenement* N = Trouver(FRacine.get(), AChemin, true);
  while (static_cast<size_t>(N->FNiveau) < AChemin.size()) {
    const StringView LMot = AChemin[static_cast<size_t>(N->FNiveau)];
    std::unique_ptr<TNoeudEvenement> LNouveau;
    if (FNoeudsLibres.empty()) {
      LNouveau = std::make_unique<TNoeudEvenement>(N, N->FNiveau + 1, String(LMot));
    } else {
      // A pruned node has neither callbacks nor children nor deactivations: it takes the word
      // and the place.
      LNouveau = std::move(FNoeudsLibres.back());
      FNoeudsLibres.pop_back();
      LNouveau->FContenu.assign(LMot.begin(), LMot.end());
      LNouveau->FNbDesactivations = 0;
      LNouveau->FParent = N;
      LNouveau->FNiveau = N->FNiveau + 1;
      LNouveau->FHashContenu = TNoeudEvenement::HashContenu(LNouveau->FContenu);
    }
    N->FSuffixes.push_back(std::move(LNouveau));
    N = N->FSuffixes.back().get();
  }
  return N;
}

void TPublisher::Elaguer(TNoeudEvenement* ANoeud) {
  // The root stops the climb by having no parent. A negative count keeps a node just as a positive
  // one does, because the balance would be lost with it.
  while (ANoeud->FParent && ANoeud->FNbDesactivations == 0 && ANoeud->FCallbacks.empty() && ANoeud->FSuffixes.empty()) {
    TNoeudEvenement* LParent = ANoeud->FParent;
    auto& LFreres = LParent->FSuffixes;
    const auto I = std::find_if(LFreres.begin(), LFreres.end(), [ANoeud](const auto& E) { return E.get() == ANoeud; });
    std::unique_ptr<TNoeudEvenement> LRetire = std::move(*I);
    LFreres.erase(I);
    // During a raise a pruned node never joins the free ones, so Creer cannot give another word to
    // a node the climb still points to.
    if (FNotificationsEnCours > 0)
      FNoeudsElagues.push_back(std::move(LRetire));
    else if (FNoeudsLibres.size() < CNoeudsLibresGardes)
      FNoeudsLibres.push_back(std::move(LRetire));
    ANoeud = LParent;
  }
}

bool TPublisher::Abonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* N = Creer(AChemin);
  if (std::find(N->FCallbacks.begin(), N->FCallbacks.end(), ACallback) != N->FCallbacks.end()) return false;
  N->FCallbacks.push_back(ACallback);
  return true;
}

bool TPublisher::Desabonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* N = Trouver(FRacine.get(), AChemin, true);
  if (std::erase(N->FCallbacks, ACallback) == 0) return false;
  Elaguer(N);
  return true;
}

void TPublisher::ViderAbonnes(TNoeudEvenement& ANoeud) {
  ANoeud.FCallbacks.clear();
  for (auto& E : ANoeud.FSuffixes) ViderAbonnes(*E);
}

void TPublisher::ViderAbonnes() { ViderAbonnes(*FRacine); }

template <class TChemin>
void TPublisher::Activation(const TChemin& AChemin, bool AReactiver) {
  TNoeudEvenement* N = Creer(AChemin);
  // A first deactivation leaves 1, so Elaguer keeps the node; the matching reactivation returns to
  // 0 and a node with nothing else is pruned.
  N->FNbDesactivations += AReactiver ? -1 : 1;
  Elaguer(N);
}

void TPublisher::ActivationEvenement(TypeCheminEvenement AChemin, bool AReactiver) { Activation(AChemin, AReactiver); }

void TPublisher::ActivationMots(TypeMotsEvenement AMots, bool AReactiver) { Activation(AMots, AReactiver); }

void TPublisher::Notifier(TypeCheminEvenement AChemin, void* AArg) {
  TNoeudEvenement* N = Trouver(FRacine.get(), AChemin, false);
  if (N) NotifierDepuis(N, AChemin, AArg);
}

void TPublisher::NotifierMots(TypeMotsEvenement AMots, void* AArg) {
  TNoeudEvenement* N = Trouver(FRacine.get(), AMots, false);
  if (!N) return;
  // The walk up finds a callback on the path's nodes only when one of them has one: the words
  // are copied before the first callback runs, which may change what the views show.
  for (TNoeudEvenement* P = N; P; P = P->FParent)
    if (!P->FCallbacks.empty()) {
      const TStringDynArray LChemin(AMots.begin(), AMots.end());
      NotifierDepuis(N, LChemin, AArg);
      return;
    }
  // No callback on the way: the raise would change nothing (outside any raise, no pruned node
  // is kept).
}

void TPublisher::NotifierDepuis(TNoeudEvenement* N, TypeCheminEvenement AChemin, void* AArg) {
  // The count drops in a destructor so that a callback's exception also ends the raise.
  struct TGarde {
    TPublisher& FPublisher;
    explicit TGarde(TPublisher& P) : FPublisher(P) { ++FPublisher.FNotificationsEnCours; }
    ~TGarde() {
      if (--FPublisher.FNotificationsEnCours == 0) FPublisher.FNoeudsElagues.clear();
    }
  } LGarde(*this);
  for (; N; ) {
    TNoeudEvenement* LParent = N->FParent;
    if (!N->FCallbacks.empty()) {
      // On the path A, B, 7 a node at level 1 hands its callbacks B, 7; the root hands over all
      // the words.
      const TStringDynArray LSousChemin(AChemin.begin() + N->FNiveau, AChemin.end());
      // Copied because a callback may subscribe or unsubscribe on this node; one removed before
      // its turn is still called in this raise.
      const std::vector<TypeCallbackNotification> LCallbacks = N->FCallbacks;
      for (const TypeCallbackNotification& C : LCallbacks) C(this, LSousChemin, AArg);
    }
    N = LParent;
  }
}

}  // namespace qv
