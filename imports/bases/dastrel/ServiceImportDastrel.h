// The teacher-edition merge's service: a teacher sends the base he took away in the teacher
// edition as a stream; it is merged into the served base inside one base transaction, kept only
// when no node of the merge's result is an error (a warning alone keeps it), rolled back whole
// otherwise or when an exception escapes (the exception is not passed on).
//
// Only the teacher who owns the base may send it: a call from a connection must come from a
// teacher's login (the table of the rights lets only a teacher whose profile holds the
// teacher-edition import call it, a consultation connection never), and the base's owner, once
// found in the served base, must be that teacher; anyone else is refused "Droits insuffisants"
// and nothing changes. The server's own code (no calling connection: the administration
// command) merges any teacher's base.
#pragma once

#include <functional>

#include "core/ordres/ServiceInvocable.h"
#include "imports/bases/dastrel/ServiceImportDastrel.interface.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;
class TImportDastrel;

// The teacher the calling connection is logged in as, by his served number (0 and nil without a
// calling connection: the server's own code); anyone else (a user of the users base, a staff
// member, a consultation connection, a teacher the served base lacks) is refused with the error
// "Droits insuffisants".
TRef<IResultat> ProfesseurAppelant(TBaseXiVlt& AServie, Cardinal& ANumeroProfesseur);

// The merge AFusion runs on a driver over the current (served) base, inside one base transaction
// of AServie: validated when no node of the driver's result is an error (AReussi), cancelled
// otherwise or when an exception escapes (not passed on: AReussi false, the result and counts as
// far as they were set). With AAppelant (a served teacher's number), the base's owner must be
// him ("Droits insuffisants" otherwise, nothing changed). The counts, which belong to the caller,
// are given whenever the driver ran to its end.
TRef<IResultat> FusionnerDansTransaction(TBaseXiVlt& AServie, Cardinal AAppelant,
                                         const std::function<void(TImportDastrel& ADriver)>& AFusion, Boolean& AReussi,
                                         TVltInfosFusionClient*& AInfosFusionClient);

class TServiceImportDastrel : public TServiceInvocable, public virtual IServiceImportDastrel {
  QV_CLASSE(TServiceImportDastrel)
  QV_INTERFACES(TServiceInvocable, IServiceImportDastrel)
 public:
  // The client kind of the teacher edition's programs.
  static constexpr Integer CMasqueClientImportDastrel = 8;

  // Registers itself in the list (mask 8); the bases outlive the list.
  TServiceImportDastrel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiVlt* ABaseXi);

  TRef<IResultat> Importer(TFluxSerialisable* AStreamBaseDastrel, Boolean& AReussi,
                           TVltInfosFusionClient*& AInfosFusionClient) override;

 private:
  TNetBase* FNetBase;
  TBaseXiVlt* FBaseXi;
};

}  // namespace qv
