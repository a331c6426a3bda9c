// Tables with a current article: a record buffer holding a copy of one article, with moves
// along indexes, a search by key, a stack of saved positions, and the result of the last access
// kept per thread.
//
//   TGestionCourant<TypeEleve>& C = FEleves.Courant();
//   C.Contenu.Nom = u"Martin";
//   if (C.Chercher(FIndexNom) > 0 && GetResultatDernierAcces() == 1) ...   // found
//
// Positioning on a number copies the article into the buffer, or, when there is none, resets the
// buffer and makes the number 0. The last result of the table (tables/XiObj.h) becomes 1 when an
// article was reached, 2 when it was reached by rank while its key differs from the buffer's (a
// search stopped on the next key), 0 when none; every cursor access and every creation,
// modification or deletion through the table copies it into the per-thread result.
//
// The typed tables (tables/Xi.h) make their manager, TGestionCourant<T>, whose buffer is a T.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "tables/IndexXi.h"
#include "tables/XiObj.h"

namespace qv {

class TXiCourant;

// The per-thread result of the last access: 1 found or created, 2 positioned on an article whose
// key differs from the buffer's, 0 not found or done, -2 to -6 as the table's last result.
Integer GetResultatDernierAcces() noexcept;
inline constexpr Integer cResultatCleSuivante = 2;

class TGestionCourant_ {
 public:
  // The saved positions: starts at 10 entries, grows by half plus one.
  struct TypePile {
    std::vector<Cardinal> FItems;
    Integer FCount = 0;
  };

  explicit TGestionCourant_(TXiCourant* AXi) : FXi(AXi) {}
  TGestionCourant_(const TGestionCourant_&) = delete;
  TGestionCourant_& operator=(const TGestionCourant_&) = delete;
  virtual ~TGestionCourant_() = default;

  // Each answers whether an article is current afterwards.
  bool Acceder(Cardinal ANumeroArticle);
  bool AccederParRang(TIndexXi* AIndex, Integer ARang);
  bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
  // The rank equal to the table's number of articles.
  bool AccederAuDernier(TIndexXi* AIndex);
  // The next rank (rank 1 when the current article is not in the index).
  bool Avancer(TIndexXi* AIndex);
  // The previous rank (nothing before the first; the table's number of articles when the
  // current article is not in the index).
  bool Reculer(TIndexXi* AIndex);
  // Moves to the first article whose key is not less than the buffer's (all key fields) and
  // returns its rank (count + 1 past the end, where no article is current).
  Integer Chercher(TIndexComparaison_* AIndex);
  void Sauver();
  // False on an empty stack (nothing changes).
  bool Restaurer();
  // Creates an article from the buffer with the table's own creation (no reference check, no
  // ident given) and makes it current; its number, 0 when refused.
  Cardinal CreerEtAcceder();
  // True when the option xi.verifximodifie is off, when no article is current, or when the
  // buffer holds exactly the stored content (false when the article no longer exists).
  bool NonModifie() const;
  // The buffer reread from the table.
  bool AnnulerModifications();
  // Callers mark with +n and -n the regions where they save and restore the current article of
  // every table; it has no effect.
  static void MarquerZoneCourant(Integer) noexcept {}

  TXiCourant* Xi() const noexcept { return FXi; }
  Cardinal NumeroArticleCourant() const noexcept { return FNumeroArticleCourant; }
  TIndexXi* IndexCourant() const noexcept { return FIndexCourant; }
  void* PointeurFenetre() const noexcept { return FPointeurFenetre; }
  const TypePile& PileSauvegarde() const noexcept { return FPileSauvegarde; }

  // For the table: positions on the number (without publishing), forgets the index of the last
  // move, copies the table's last result into the per-thread result.
  void Positionner(Cardinal ANumero);
  void OublierIndex() noexcept { FIndexCourant = nullptr; }
  void Publier() const noexcept;

 protected:
  // The buffer holds exactly that content (field by field, strings by value).
  virtual bool ContenuIdentique(const void* AContenu) const = 0;

  TypePile FPileSauvegarde;
  TXiCourant* FXi;
  TIndexXi* FIndexCourant = nullptr;
  Cardinal FNumeroArticleCourant = 0;
  void* FPointeurFenetre = nullptr;
};

template <class T>
class TGestionCourant : public TGestionCourant_ {
 public:
  explicit TGestionCourant(TXiCourant* AXi) : TGestionCourant_(AXi) { FPointeurFenetre = &Contenu; }

  // The buffer.
  T Contenu{};

 protected:
  bool ContenuIdentique(const void* AContenu) const override {
    const T& B = *static_cast<const T*>(AContenu);
    if constexpr (AvecInfoType<T>)
      return ContenusIdentiques(&Contenu, &B, InfoTypeDe(static_cast<T*>(nullptr)));
    else if constexpr (std::is_trivially_copyable_v<T>)
      return std::memcmp(&Contenu, &B, sizeof(T)) == 0;
    else
      return Contenu == B;
  }
};

class TXiCourant : public TXi_ {
  QV_CLASSE(TXiCourant)
 public:
  explicit TXiCourant(const TDescripteurEnregistrement& ADescripteur) : TXi_(ADescripteur) {}
  ~TXiCourant() override;

  // Each does the table's own operation, then keeps the current article in step and publishes
  // the result.
  // Forgets the index of the last move.
  Cardinal Creer(const void* AEnregistrement) override;
  // Done on the current article with a record other than the buffer: the buffer takes it.
  bool Modifier(Cardinal ANumero, const void* AEnregistrement) override;
  // The current article deleted: no article is current.
  bool Supprimer(Cardinal ANumero) override;
  // Positions again on the current number (the restored content, or none).
  void Annuler() override;
  // No article is current.
  void Vider() override;

  // TXi_::ChangerChampEnChargement, the result published; false (nothing done) also when the
  // article is the current one (Modifier gives the change, and the buffer takes it).
  bool ModifierChampEnChargement(Cardinal ANumero, size_t AOffset, size_t ATaille, const void* AValeur);

  // The current-article manager; none for a plain TXiCourant or a missing table.
  TGestionCourant_* GetGestionCourant() const noexcept { return FGestionCourant.get(); }
  static TGestionCourant_* GetGestionCourant(const TXiCourant* AXi) noexcept {
    return AXi ? AXi->GetGestionCourant() : nullptr;
  }

  // For the manager.
  void DefinirDernierResultat(Integer AResultat) noexcept { SetDernierResultat(AResultat); }

 protected:
  // Creer for a creation that moves the record's content into the article.
  Cardinal CreerEnDeplacant(void* AEnregistrement);
  // The typed tables make their manager in their constructor.
  void DefinirGestionCourant(std::unique_ptr<TGestionCourant_> AGestion) { FGestionCourant = std::move(AGestion); }

 private:
  // After a creation: the index forgotten, the result published.
  Cardinal ApresCreer(Cardinal ANumero);

  std::unique_ptr<TGestionCourant_> FGestionCourant;
};

}  // namespace qv
