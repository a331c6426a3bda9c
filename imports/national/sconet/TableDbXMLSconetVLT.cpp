#include "imports/national/sconet/TableDbXMLSconetVLT.h"

#include "imports/national/sconet/BaseDbXMLSconetVLT.h"

namespace qv {

QV_DEFINIR_CLASSE(TTableDbXMLSconetStructureDivisionVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbXMLSconetStructureGroupeVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbXMLSconetEleveVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbXMLSconetEleveStructureVLT, TTableDbXMLSconet)
QV_DEFINIR_CLASSE(TTableDbSconetBEERespResponsableEleveVLT, TTableDbXMLSconet)

namespace {

// After the table: when the run's product tables hold a structure of that list, its
// correspondence screen; its cancel is the table's cancellation.
void CorrespondanceApresTransfert(TBaseDbXML* ABase, Integer AListe, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase);
  if (!Base) return;
  IServicesSconetVLT& S = Base->Services();
  if ((AListe == cListeSconetClasses ? S.NombreClassesKrT() : S.NombreGroupesKrT()) == 0) return;
  if (Base->AfficherCorrespondance(AListe) != cCorrespondanceSconetValidee)
    AErreur = TErreurStatut::Creer(String(), SE_Annulation);
}

}  // namespace

void TTableDbXMLSconetStructureDivisionVLT::AvantTransfert(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  CompteurIdentKrT = 0;
}

void TTableDbXMLSconetStructureDivisionVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  CorrespondanceApresTransfert(ABase, cListeSconetClasses, AErreur);
}

void TTableDbXMLSconetStructureGroupeVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  CompteurIdentKrT = 0;
  if (auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase)) Base->Services().ReinitialiserNomsGroupeGEP();
}

void TTableDbXMLSconetStructureGroupeVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  CorrespondanceApresTransfert(ABase, cListeSconetGroupes, AErreur);
}

Integer TTableDbXMLSconetEleveVLT::IndexTransfert() {
  return AjouterIndex(u"EleveParDateModificationEtIdNational", {15, dtTriCroissant, 0, 3, dtTriCroissant, 0},
                      ruiSansRegle);
}

Integer TTableDbXMLSconetEleveStructureVLT::IndexTransfert() {
  return AjouterIndex(u"IndexParDivision", {3, dtTriCroissant, 0}, ruiSansRegle);
}

Integer TTableDbSconetBEERespResponsableEleveVLT::IndexTransfert() {
  return AjouterIndex(u"IndexParRespLegal", {3, dtTriCroissant, 0}, ruiSansRegle);
}

void TTableDbSconetBEERespResponsableEleveVLT::AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase)) Base->Services().DebuterResponsables();
}

void TTableDbSconetBEERespResponsableEleveVLT::ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  TTableDbXMLSconet::ApresTransfert(ABase, AErreur);
  if (auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(ABase)) Base->Services().TerminerResponsables();
}

}  // namespace qv
