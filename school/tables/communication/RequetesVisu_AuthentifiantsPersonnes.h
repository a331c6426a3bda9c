// The display side of the tutors' and guardians' logins. A clear or displayable password is read
// in this process only, for what the server prints for its own administration: no service
// answers it over the network, and no journal or trace line holds it.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesAuthentifiant;
struct TypeAuthentifiant;

// The login queries of one kind of person, kept; none is owned (nil while that kind's queries
// are not built).
class TRequetesVisuAuthentifiantPersonne : public TRequetesVisu {
 public:
  explicit TRequetesVisuAuthentifiantPersonne(TRequetesAuthentifiant* AAuthentifiants)
      : FAuthentifiants(AAuthentifiants) {}
  TRequetesAuthentifiant* Authentifiants() const noexcept { return FAuthentifiants; }

  // "*****" when asked to hide a password the record hides, else the record's clear password
  // (every kind of person's logins).
  static String GetMotDePasseVisible(const TypeAuthentifiant& AAuthentifiant, bool AMasquer);

 protected:
  TRequetesAuthentifiant* FAuthentifiants;
};

class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiantPersonne {
 public:
  using TRequetesVisuAuthentifiantPersonne::TRequetesVisuAuthentifiantPersonne;

  // The clear password of the tutor's own login record (the product's web spaces), never
  // hidden; empty for an unknown tutor.
  String GetMotDePasseDeMaitreDeStage(Cardinal ANumeroMaitreDeStage) const;
};

class TRequetesVisuAuthentifiantResponsable : public TRequetesVisuAuthentifiantPersonne {
 public:
  using TRequetesVisuAuthentifiantPersonne::TRequetesVisuAuthentifiantPersonne;
};

}  // namespace qv
