// The typed tables: TXi<T> is a table of T records, T declared with QV_CHAMPS_T and
// QV_ENREGISTREMENT (core/Enregistrement.h) or any value-initialisable, copyable record type.
//
//   #define QV_CHAMPS_TypeLieu(C) C(Cardinal, Ident) C(String, Libelle)
//   QV_ENREGISTREMENT(TypeLieu)
//   TXi<TypeLieu> LLieux;
//   const Cardinal N = LLieux.Creer(TypeLieu{0, u"Lyon"});
//
// The record descriptor of the table is what C++ gives for T: copy assignment, move,
// value-initialisation and destructor.
#pragma once

#include <string>

#include "core/Unicode.h"
#include "tables/IndexXi.h"
#include "tables/XiObj.h"

namespace qv {

template <class T>
class TXi : public TXi_ {
 public:
  using TEnregistrement = T;
  using TArticleXi = TArticle<T>;

  TXi() : TXi_(TArticle<T>::Descripteur()) {}

  using TXi_::Creer;
  using TXi_::Modifier;

  Cardinal Creer(const T& AEnregistrement) { return Creer(static_cast<const void*>(&AEnregistrement)); }
  bool Modifier(Cardinal ANumero, const T& AEnregistrement) {
    return Modifier(ANumero, static_cast<const void*>(&AEnregistrement));
  }
  // Reads article ANumero; raises EExceptionArticleInexistant when it does not exist.
  void Lire(Cardinal ANumero, T& AEnregistrement) const {
    if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    LireArticle(ANumero, &AEnregistrement);
  }
  T Lire(Cardinal ANumero) const {
    T L;
    Lire(ANumero, L);
    return L;
  }
  // Reads article ANumero when it exists (the record is reset otherwise).
  bool LireSiExiste(Cardinal ANumero, T& AEnregistrement) const { return LireArticle(ANumero, &AEnregistrement); }

  const TArticle<T>* GetArticle(Cardinal ANumero, TypeModeGetArticle AMode) const {
    return static_cast<const TArticle<T>*>(TXi_::GetArticle(ANumero, AMode));
  }

  // Resets a record to the table's default values: finalised and zeroed here; tables override
  // it to set their defaults.
  virtual void InitialiserContenu(T& AEnregistrement) { AEnregistrement = T{}; }
  void ReinitialiserContenu(void* AEnregistrement) override { InitialiserContenu(*static_cast<T*>(AEnregistrement)); }

  T* AllouerBufferTemporaire() { return static_cast<T*>(TXi_::AllouerBufferTemporaire()); }

  // Index declarations (tables/IndexXi.h), made in the table's constructor; the table owns its
  // indexes. A comparison index over the named fields (a leading '!' sorts that field
  // descending); an unknown field or a field without comparer raises
  // EExceptionErreurCreationIndex and no index is made.
  TIndexComparaison<T>* CreerIndex(bool AUnique, TTableauOuvert<String> AChamps) {
    return new TIndexComparaison<T>(this, nullptr, ModeDeclare(AUnique), nullptr,
                                    TComparateurChamps::CreerDepuisChamps(AChamps, *this->GetInfosChamps()));
  }
  // The same, restricted by a Boolean field: the articles whose field is true (false with a
  // leading '!') are indexed, the others are not; an empty name gives the unfiltered index.
  TIndexComparaison<T>* CreerIndexFiltre(bool AUnique, TTableauOuvert<String> AChamps, StringView AChampFiltre) {
    if (AChampFiltre.empty()) return CreerIndex(AUnique, AChamps);
    const bool LSurFaux = AChampFiltre.front() == u'!';
    if (LSurFaux) AChampFiltre.remove_prefix(1);
    auto LFiltre = CreerFiltre(AUnique, AChampFiltre, LSurFaux);
    auto LComparateur = TComparateurChamps::CreerDepuisChamps(AChamps, *this->GetInfosChamps());
    void* LDonnees = LFiltre.get();
    return new TIndexComparaison<T>(this, std::move(LFiltre), &TFiltreChampBool::Mode, LDonnees, std::move(LComparateur));
  }
  // An index ordered by a comparison of the table's own (any callable (const T& A, const T& B,
  // Integer ALevel) -> Integer), without key fields.
  template <class TComparaison>
  TIndexComparaison<T>* CreerIndexAvecComparaison(bool AUnique, TComparaison AComparaison) {
    TFonctionComparaison LFonction = [C = std::move(AComparaison)](const void* A, const void* B, Integer N) {
      return static_cast<Integer>(C(*static_cast<const T*>(A), *static_cast<const T*>(B), N));
    };
    return new TIndexComparaison<T>(this, nullptr, ModeDeclare(AUnique), nullptr, std::move(LFonction),
                                    std::vector<const TInfoChamp*>{});
  }

  static const TClasse& Classe() {
    static const TClasse LClasse(NomClasseTypee().c_str(), &TXi_::Classe(), nullptr, nullptr);
    return LClasse;
  }
  const TClasse& ClasseObjet() const override { return Classe(); }

 private:
  static TFonctionModeIndexation ModeDeclare(bool AUnique) {
    return AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique;
  }
  std::unique_ptr<TFiltreChampBool> CreerFiltre(bool AUnique, StringView AChamp, bool ASurFaux) {
    return detail::CreerFiltreChampBool(*this->GetInfosChamps(), AChamp, AUnique ? modeUnique : modeNonUnique, ASurFaux);
  }
  static std::string NomClasseTypee() {
    const TInfoType* LInfo = TArticle<T>::Descripteur().FInfoType;
    return "TXi<" + (LInfo ? StringVersUtf8(LInfo->FNom) : std::string("?")) + ">";
  }
};

}  // namespace qv
