// The product's table classes of the SCONET transfer: the divisions and the groups, which put
// the structures the base lacks into the timetable import's tables (idents 1, 2, 3 ... in
// transfer order) and then open the correspondence screen of the classes or groups, whose cancel
// stops the transfer (status 16); the students, their structures and the guardians' links,
// transferred in the order of an index of their own.
#pragma once

#include <memory>

#include "imports/national/sconet/BaseDbXMLSconet.h"

namespace qv {

class TTableDbXMLSconetStructureDivisionVLT : public TTableDbXMLSconet {
  QV_CLASSE(TTableDbXMLSconetStructureDivisionVLT)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  // The next ident of a structure put into the timetable import's tables.
  Cardinal ProchainIdentKrT() { return ++CompteurIdentKrT; }

  Cardinal CompteurIdentKrT = 0;
};

class TTableDbXMLSconetStructureGroupeVLT : public TTableDbXMLSconet {
  QV_CLASSE(TTableDbXMLSconetStructureGroupeVLT)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  // The counter restarts and the GEP names of the base's groups are emptied.
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  Cardinal ProchainIdentKrT() { return ++CompteurIdentKrT; }

  Cardinal CompteurIdentKrT = 0;
};

// Students by modification date, then national number. Before the first one the school side
// takes the operator's options; after the last one, its students' correspondence screen may link
// a staging student to another school student.
class TTableDbXMLSconetEleveVLT : public TTableDbXMLSconet {
  QV_CLASSE(TTableDbXMLSconetEleveVLT)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  Integer IndexTransfert() override;
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

// Student structures: divisions ("D") before groups ("G"); after the last one, the group
// comparison and the post-import screen of the class and group changes.
class TTableDbXMLSconetEleveStructureVLT : public TTableDbXMLSconet {
  QV_CLASSE(TTableDbXMLSconetEleveStructureVLT)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  Integer IndexTransfert() override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

// Student-guardian links by legal responsibility: "0", then "1", then "2"; the guardians' import
// of the school side lives from before the first link to after the last, which writes them all.
class TTableDbSconetBEERespResponsableEleveVLT : public TTableDbXMLSconet {
  QV_CLASSE(TTableDbSconetBEERespResponsableEleveVLT)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  Integer IndexTransfert() override;
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

}  // namespace qv
