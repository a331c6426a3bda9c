/*
 * Creates, frees and queries the set of product tables held for one import. Both CreerTablesKrT
 * and LibererTablesKrT expand the list QV_TABLES_KRT, so a table added there is made and freed
 * with no change here. The student queries go through EleveStage or AppartenancesStagees, which
 * turn a NumEleveCorrespondance into row numbers and answer nothing when the table is absent.
 */
#include "imports/timetable/tables/VltStructuresKrT.h"

namespace qv {

TTablesKrT::~TTablesKrT() { LibererTablesKrT(*this); }

void CreerTablesKrT(TTablesKrT& ATables) {
  LibererTablesKrT(ATables);
#define QV_CREER_TABLE_KRT(TClasse, Variable) ATables.Variable = std::make_unique<TClasse>();
  QV_TABLES_KRT(QV_CREER_TABLE_KRT)
#undef QV_CREER_TABLE_KRT
}

void LibererTablesKrT(TTablesKrT& ATables) {
#define QV_LIBERER_TABLE_KRT(TClasse, Variable) ATables.Variable.reset();
  QV_TABLES_KRT(QV_LIBERER_TABLE_KRT)
#undef QV_LIBERER_TABLE_KRT
}

Cardinal TTablesKrT::EleveStage(Cardinal AEleveCorrespondance, TypeEleveKrT& AEleve) const {
  if (AEleveCorrespondance == 0 || !XiEleveKrT) return 0;
  // The blank record doubles as the search key: only the indexed field is set, then the found row
  // is read over it. When AEleveCorrespondance is 0, AEleve is left untouched.
  AEleve = TypeEleveKrT{};
  AEleve.NumEleveCorrespondance = AEleveCorrespondance;
  return XiEleveKrT->ChercherEtLireDeCle(XiEleveKrT->FIndexNumEleveCorrespondance, AEleve, 1);
}

TCardinalDynArray TTablesKrT::AppartenancesStagees(Cardinal AEleveCorrespondance) const {
  if (AEleveCorrespondance == 0 || !XiRelationGroupeEleveKrT) return {};
  return XiRelationGroupeEleveKrT->ListeNumerosDeChamp(XiRelationGroupeEleveKrT->FIndexNumEleveCorrespondance,
                                                       &TypeRelationGroupeEleveKrT::NumEleveCorrespondance, AEleveCorrespondance);
}

void TTablesKrT::ModifierNumEleveVLTDeEleve(Cardinal AEleveCorrespondance, Cardinal ANumEleveVLT) {
  TypeEleveKrT LEleve;
  const Cardinal LNumero = EleveStage(AEleveCorrespondance, LEleve);
  if (LNumero == 0) return;
  LEleve.NumEleveVLT = ANumEleveVLT;
  // XiEleveKrT exists here, since EleveStage answers 0 without it.
  XiEleveKrT->Modifier(LNumero, LEleve);
}

Cardinal TTablesKrT::IdentClasseVLTDeEleve(Cardinal AEleveCorrespondance) const {
  TypeEleveKrT LEleve;
  if (EleveStage(AEleveCorrespondance, LEleve) == 0 || !XiClasseKrT) return 0;
  const Cardinal LClasse = XiClasseKrT->NumeroDeIdent(LEleve.IdClasseKrT);
  return LClasse == 0 ? 0 : XiClasseKrT->Lire(LClasse).IdentClasseVLT;
}

std::vector<ILignesImportKrT::TypeGroupeDeEleveKrT> TTablesKrT::GroupesDeEleve(Cardinal AEleveCorrespondance) const {
  std::vector<TypeGroupeDeEleveKrT> LGroupes;
  for (const Cardinal N : AppartenancesStagees(AEleveCorrespondance)) {
    TypeGroupeDeEleveKrT LGroupe;
    const Cardinal LIdentGroupe = XiRelationGroupeEleveKrT->Lire(N).IdGroupeKrT;
    // A membership whose group is not found still adds an entry, with LGroupe as constructed, so
    // the result has one entry per membership row.
    if (const Cardinal G = XiGroupeKrT ? XiGroupeKrT->NumeroDeIdent(LIdentGroupe) : 0) {
      const TypeGroupeKrT LLu = XiGroupeKrT->Lire(G);
      LGroupe.IdentGroupeVLT = LLu.IdentGroupeVLT;
      LGroupe.GAEV = LLu.GAEV;
    }
    LGroupes.push_back(LGroupe);
  }
  return LGroupes;
}

void TTablesKrT::ModifierNumEleveVLTDesGroupes(Cardinal AEleveCorrespondance, Cardinal ANumEleveVLT) {
  for (const Cardinal N : AppartenancesStagees(AEleveCorrespondance)) {
    // The whole row is read and written back, so its other fields keep their values.
    TypeRelationGroupeEleveKrT L = XiRelationGroupeEleveKrT->Lire(N);
    L.NumEleveVLT = ANumEleveVLT;
    XiRelationGroupeEleveKrT->Modifier(N, L);
  }
}

void InitialiserProfesseurKrT(TypeProfesseurKrT& AProfesseur) {
  AProfesseur = TypeProfesseurKrT{};
  AProfesseur.CourrierAutoriseKrt = 1;
  AProfesseur.DestInfosgeneralesKRT = 1;
}

}  // namespace qv
