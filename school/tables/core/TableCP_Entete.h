// The print headers, common to the product's bases: the logo and the five text lines printed at
// the top of documents. One built-in header, the main one, can be neither deleted nor given a
// second of its kind; TXiEnteteCP keeps its number.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)
QV_ENUMERATION(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

using TypeLogoTexte = TTableau<String, 5>;
using TypeLogoAutorisationTexte = TTableau<Boolean, 5>;
using TypeLogoPolice = TTableau<String, 2>;
using TypeLogoTaille = TTableau<Word, 5>;
using TypeLogoStyle = TTableau<Word, 5>;
using TypeLogoCouleur = TTableau<Integer, 5>;

#define QV_CHAMPS_TypeEnteteCP(C)                  \
  C(Cardinal, Ident)                               \
  C(TypeOrigineCreationEntete, OrigineCreation)    \
  C(String, Libelle)                               \
  C(Boolean, AfficherLeLogo)                       \
  C(Cardinal, TailleR)                             \
  C(Cardinal, TailleB)                             \
  C(Boolean, AfficherLeTexte)                      \
  C(Boolean, Proportions)                          \
  C(Boolean, AffichageADroite)                     \
  C(Boolean, AffichageCadre)                       \
  C(TypeLogoTexte, Texte)                          \
  C(TypeLogoAutorisationTexte, AutorisationTexte)  \
  C(TypeLogoPolice, Police)                        \
  C(TypeLogoTaille, Height)                        \
  C(TypeLogoStyle, Style)                          \
  C(TypeLogoCouleur, Couleur)                      \
  C(TypeAlignementTexte, AlignementTexte)          \
  C(TBytes, Logo)
QV_ENREGISTREMENT(TypeEnteteCP)

class TXiEnteteCP_Base : public TXiClientServeur<TypeEnteteCP> {
  QV_CLASSE(TXiEnteteCP_Base)
 public:
  TXiEnteteCP_Base();

  // Only the built-in main header is indexed (uniquely).
  virtual TypeModeIndexation FiltreIndexOrigine(const TypeEnteteCP& AEnregistrement) const = 0;

  TIndexComparaison<TypeEnteteCP>* FIndexLibelle;  // unique
  TIndexComparaison<TypeEnteteCP>* FIndexOrigine;  // filtered
};

class TXiEnteteCP : public TXiAvecNumeroPropre<TXiEnteteCP_Base> {
  QV_CLASSE(TXiEnteteCP)
 public:
  TXiEnteteCP() = default;

  TypeModeIndexation FiltreIndexOrigine(const TypeEnteteCP& AEnregistrement) const override;
  // Zeroed; a user's header showing its logo (84 by 84, proportions kept, on the right, framed)
  // and its five text lines (sizes 9, 9, 8, 8, 8; styles 2, 2, 0, 1, 0), aligned left.
  void InitialiserContenu(TypeEnteteCP& AEnregistrement) override;
  // Every header but the main one.
  bool EstSupprimable(Cardinal ANumero) override;

  // The built-in main header (0: none yet).
  Cardinal NumeroEntetePrincipal() const noexcept { return NumeroPropre(); }
  void SetNumeroEntetePrincipal(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
