// What the sent letters and the sent SMS share: the recipient and the target, each a kind of
// person (a TypeGenreIndividuMessage kept in an Integer, _GenreDestinataire and _GenreCible) and a
// number in the table the school base maps to that kind; the lookups by person of the products'
// layer (TXiMessagesEnvoyesCP, over the written base class) and the school layer's references,
// typed lookups and accessors (TXiIndividusMessage, over the products' class).
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/Type_Message.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TXiClientServeur_;

// The recipient's and the target's references, by kind then number, 0 allowed; a kind the base
// does not map has no table and is not checked.
void DeclarerIndividusMessage(TXiClientServeur_& ATable);

// The kind of person of a stored Integer: its low byte, unchecked.
inline TypeGenreIndividuMessage GenreIndividuMessageDeEntier(Integer AGenre) noexcept {
  return static_cast<TypeGenreIndividuMessage>(static_cast<Byte>(AGenre));
}

// TBase: a written base class whose record T has the two persons and the indexes
// FIndexDestinataire (NumeroDestinataire, _GenreDestinataire) and FIndexCible (NumeroCible,
// _GenreCible).
template <class TBase, class T>
class TXiMessagesEnvoyesCP : public TBase {
 public:
  using TBase::TBase;
  // The messages sent to that person of that kind (a stored Integer), in the index's order.
  TCardinalDynArray GetListeNumerosParDestinataire(Cardinal ANumero, Integer AGenre) const {
    T LCle{};
    LCle.NumeroDestinataire = ANumero;
    LCle._GenreDestinataire = AGenre;
    return this->ListeNumerosDeCle(this->FIndexDestinataire, LCle, 2);
  }
  // The messages about that person of that kind.
  TCardinalDynArray GetListeNumerosParCible(Cardinal ANumero, Integer AGenre) const {
    T LCle{};
    LCle.NumeroCible = ANumero;
    LCle._GenreCible = AGenre;
    return this->ListeNumerosDeCle(this->FIndexCible, LCle, 2);
  }
};

// The school base's layer: the recipient and the target refer to the table of their kind.
template <class TCP, class T>
class TXiIndividusMessage : public TCP {
 public:
  using TCP::TCP;
  using TCP::GetListeNumerosParCible;
  using TCP::GetListeNumerosParDestinataire;
  void DeclarerReferences() override {
    TCP::DeclarerReferences();
    DeclarerIndividusMessage(*this);
  }
  // A kind outside the enumeration raises ERangeError.
  TCardinalDynArray GetListeNumerosParDestinataire(Cardinal ANumero, TypeGenreIndividuMessage AGenre) const {
    return GetListeNumerosParDestinataire(ANumero, GenreIndividuMessageVersEntier(AGenre));
  }
  TCardinalDynArray GetListeNumerosParCible(Cardinal ANumero, TypeGenreIndividuMessage AGenre) const {
    return GetListeNumerosParCible(ANumero, GenreIndividuMessageVersEntier(AGenre));
  }
  // The low byte of the record's kinds, unchecked.
  static TypeGenreIndividuMessage GetGenreDestinataire(const T& AMessage) {
    return GenreIndividuMessageDeEntier(AMessage._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GetGenreCible(const T& AMessage) { return GenreIndividuMessageDeEntier(AMessage._GenreCible); }
  // A deleted person's number cleared from the messages sent to him, then from those about him,
  // each written back through the table's checks (names, class and phone kept); number 0 changes
  // nothing.
  void EffacerIndividu(TypeGenreIndividuMessage AGenre, Cardinal ANumero) {
    if (ANumero == 0) return;
    for (const Cardinal N : GetListeNumerosParDestinataire(ANumero, AGenre)) {
      T R;
      this->LireArticleExistant(N, R);
      R.NumeroDestinataire = 0;
      this->Modifier(N, R);
    }
    for (const Cardinal N : GetListeNumerosParCible(ANumero, AGenre)) {
      T R;
      this->LireArticleExistant(N, R);
      R.NumeroCible = 0;
      this->Modifier(N, R);
    }
  }
};

}  // namespace qv
