// Publish and subscribe: events named by a path of words, most general first ("XICS", a
// table's class name, an operation word, a record number). A subscriber registers a callback
// on a path prefix and hears every event whose path begins with it; it receives the words below
// its prefix and one untyped argument. Any prefix can be deactivated for a while, which
// silences every event that passes through it.
//
// The subscriptions form a tree of nodes, one per word. Raising an event finds the deepest
// node of its path (none when a deactivated node lies on the way), then calls the callbacks of
// that node and of each ancestor up to the root: the most precise prefix hears first, the root
// last. A node lives while it is the root, has callbacks, has children or is deactivated (or
// reactivated below zero); the operation that empties it prunes it.
//
// Words match exactly, case-sensitive. Nothing is locked: a publisher belongs to one thread.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/base/MulticastEvents.h"
#include "core/base/TableauPartage.h"
#include "core/base/Types.h"

namespace qv {

class TPublisher;

// A callback: an object and one of its member functions (or a keyed callable); two are the
// same when both are. It receives the publisher, the words of the path below its prefix and
// the event's argument.
using TypeCallbackNotification =
    TGestionnaireEvenement<void(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg),
                           struct TypeCallbackNotification_>;

using TypeCheminEvenement = TTableauOuvert<String>;
// The same path as views on words the caller keeps alive for the call.
using TypeMotsEvenement = std::span<const StringView>;

// One node of the tree.
class TNoeudEvenement {
 public:
  TNoeudEvenement(TNoeudEvenement* AParent, Integer ANiveau, String AContenu);
  TNoeudEvenement(const TNoeudEvenement&) = delete;
  TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

  // The key of a word: its length shifted left by 24, plus its last character, plus the one
  // before shifted by 8, plus the one before that shifted by 16 (32-bit, wrapping).
  static Cardinal HashContenu(StringView AContenu) noexcept;

  String FContenu;
  Integer FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  Integer FNiveau;
  Cardinal FHashContenu;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;

  // The child matching the word, or none.
  TNoeudEvenement* Enfant(StringView AMot, Cardinal AHash) const noexcept;
};

class TPublisher {
 public:
  TPublisher();
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;
  virtual ~TPublisher();

  // False when the callback was already on that path's node (the nodes are created anyway).
  bool Abonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback);
  bool AbonnerATout(const TypeCallbackNotification& ACallback) { return Abonner({}, ACallback); }
  // Removes the callback from the deepest existing node of the path; true when it was there.
  bool Desabonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback);
  bool AbonnerOuDesabonner(bool AAbonner, TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback) {
    return AAbonner ? Abonner(AChemin, ACallback) : Desabonner(AChemin, ACallback);
  }
  // Removes every callback; the nodes stay.
  void ViderAbonnes();
  // Raises the event. A callback's exception stops the raise and reaches the caller.
  void Notifier(TypeCheminEvenement AChemin, void* AArg = nullptr);
  // Deactivates (false) or reactivates (true) the path's node; the count has no floor.
  void ActivationEvenement(TypeCheminEvenement AChemin, bool AReactiver);
  // The same two on a path of views: the words are copied only into the nodes created and into
  // what the callbacks receive.
  void NotifierMots(TypeMotsEvenement AMots, void* AArg = nullptr);
  void ActivationMots(TypeMotsEvenement AMots, bool AReactiver);

  const TNoeudEvenement& Racine() const noexcept { return *FRacine; }

 private:
  // The path's node, else the deepest existing node on it; none when deactivated nodes do not
  // count and one lies on the way.
  template <class TChemin>
  static TNoeudEvenement* Trouver(TNoeudEvenement* ANoeud, const TChemin& AChemin, bool AAvecDesactives);
  // The path's node, created with the missing ones.
  template <class TChemin>
  TNoeudEvenement* Creer(const TChemin& AChemin);
  template <class TChemin>
  void Activation(const TChemin& AChemin, bool AReactiver);
  // Raises the event from its deepest node; AChemin's words are read again for each callback's
  // sub-path.
  void NotifierDepuis(TNoeudEvenement* ANoeud, TypeCheminEvenement AChemin, void* AArg);
  void Elaguer(TNoeudEvenement* ANoeud);
  static void ViderAbonnes(TNoeudEvenement& ANoeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
  // Nodes pruned while an event is being raised are kept until the outermost raise ends: the
  // walk up to the root may still pass through them.
  Integer FNotificationsEnCours = 0;
  std::vector<std::unique_ptr<TNoeudEvenement>> FNoeudsElagues;
  // Nodes pruned outside any raise, kept (a few) for the next nodes created: a path deactivated
  // then reactivated at each article creates and prunes the same nodes each time.
  std::vector<std::unique_ptr<TNoeudEvenement>> FNoeudsLibres;
};

}  // namespace qv
