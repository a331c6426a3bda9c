/*
 * Gives the display text of an account's state and reads single account fields by article number.
 * The lookups share Contenu, which asks GetArticle for a null result on an unknown number, so each
 * supplies its own fallback.
 */
#include "common/TableCP_DozeZod.h"


#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SEtatDozeZodNonActive, u"DozeZod non activé")
QV_RESOURCESTRING(SEtatDozeZodErreurActivation, u"Erreur d'activation de DozeZod")
QV_RESOURCESTRING(SEtatDozeZodActif, u"DozeZod actif")

String LibelleEtatDozeZod(TypeEtatDozeZod AEtat) {
  switch (AEtat) {
    case TypeEtatDozeZod::ELE_DemandeCreation: return Texte(SEtatDozeZodNonActive);
    case TypeEtatDozeZod::ELE_EchecCreation: return Texte(SEtatDozeZodErreurActivation);
    case TypeEtatDozeZod::ELE_Normal: return Texte(SEtatDozeZodActif);
    default: return {};
  }
}

QV_DEFINIR_CLASSE(TXiDozeZod, TXiDozeZod_Base)

void TXiDozeZod::InitialiserContenu(TypeDozeZod& AEnregistrement) {
  // The base call comes first because it resets the record; a flag set before it would be lost.
  TXiDozeZod_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.Synchronise = true;
}

const TypeDozeZod* TXiDozeZod::Contenu(Cardinal ANumero) const {
  const TArticle<TypeDozeZod>* LArticle = GetArticle(ANumero, gaNil);
  // Points into the table's article, not at a copy, so it must not outlive that article.
  return LArticle ? &LArticle->FContenu : nullptr;
}

String TXiDozeZod::EmailDe(Cardinal ANumero) const {
  const TypeDozeZod* L = Contenu(ANumero);
  return L ? L->Email : String();
}

String TXiDozeZod::GuidDe(Cardinal ANumero) const {
  const TypeDozeZod* L = Contenu(ANumero);
  return L ? L->Guid : String();
}

TypeEtatDozeZod TXiDozeZod::EtatDe(Cardinal ANumero) const {
  const TypeDozeZod* L = Contenu(ANumero);
  // An unknown number therefore reads the same as an account still awaiting creation.
  return L ? L->Etat : ELE_DemandeCreation;
}

}  // namespace qv
