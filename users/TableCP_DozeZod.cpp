#include "users/TableCP_DozeZod.h"

#include "users/OutilsTablesUTI.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiDozeZod_Base, TXiClientServeur<TypeDozeZod>)
QV_DEFINIR_CLASSE(TXiDozeZod, TXiDozeZod_Base)

TXiDozeZod_Base::TXiDozeZod_Base() { FIndexEtat = CreerIndex(false, {u"Etat"}); }

void TXiDozeZod::InitialiserContenu(TypeDozeZod& AEnregistrement) {
  TXiDozeZod_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.Synchronise = true;
}

const TypeDozeZod* TXiDozeZod::Contenu(Cardinal ANumero) const {
  const TArticle<TypeDozeZod>* LArticle = GetArticle(ANumero, gaNil);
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
  return L ? L->Etat : ELE_DemandeCreation;
}

void TXiDozeZod::Desynchroniser() { detail_uti::Desynchroniser(*this); }
void TXiDozeZod::SupprimerNonSynchronises() { detail_uti::SupprimerNonSynchronises(*this); }
void TXiDozeZod::FusionnerDepuis(const TXiDozeZod& ASource) {
  detail_uti::Fusionner(*this, ASource, [](TypeDozeZod&) {});
}

}  // namespace qv
