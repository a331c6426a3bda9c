// The product's table classes of the STSWEB transfer. Before their articles, the civilities,
// subjects, individuals, divisions and groups start their timetable-product idents again from 1
// (the groups also empty the GEP names of the base's groups); after them, the individuals,
// divisions, groups and subjects open the correspondence screen of their list when the run's
// timetable-product table of that list holds a record (update mode only), whose cancel stops the
// transfer (status 16). The divisions find their principal teacher, and the services their
// teachers, through maps made once before the walk.
#pragma once

#include <map>
#include <vector>

#include "imports/national/stsweb/TableDbXMLStsWeb.h"

namespace qv {

class TTableDbXMLStsWebCiviliteVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebCiviliteVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

class TTableDbXMLStsWebMatiereVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebMatiereVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

// The MEFs, their programmes and their memberships: apart so that "MEF" unticked skips them.
class TTableDbXMLStsWebMEFVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebMEFVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
};
class TTableDbXMLStsWebProgrammeVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebProgrammeVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
};
class TTableDbXMLStsWebMEFAppartenanceVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebMEFAppartenanceVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
};

class TTableDbXMLStsWebIndividuVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebIndividuVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

// Apart so that "Enseignants" unticked skips them with the individuals.
class TTableDbXMLStsWebProfesseurPrincipalVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebProfesseurPrincipalVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
};

class TTableDbXMLStsWebDivisionVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebDivisionVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
  // The counter back to 0, and the principal teachers by their structure's code: the first in
  // the order of their index for each code.
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  // The staging individual who is the principal teacher of that structure's exact code; nil
  // when none.
  TArticle* ProfesseurPrincipal(const String& ACode) const;

 private:
  std::map<String, TypeReferenceArticle> FProfesseursPrincipaux;
};

class TTableDbXMLStsWebGroupeVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebGroupeVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  void ApresTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

class TTableDbXMLStsWebServiceVLT : public TTableDbXMLStsWeb {
  QV_CLASSE(TTableDbXMLStsWebServiceVLT)
 public:
  using TTableDbXMLStsWeb::TTableDbXMLStsWeb;
  // The teachers of each service, in the order of their index (service, then individual).
  void AvantTransfert(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
  // The staging teachers of the service article of that index.
  const std::vector<TypeReferenceArticle>& Enseignants(Integer AIndiceService) const;

 private:
  std::map<Integer, std::vector<TypeReferenceArticle>> FEnseignants;
};

}  // namespace qv
