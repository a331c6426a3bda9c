// The served base's dated archives: the daily task and the worker that writes
// "<day>/<name>.arch" with the chosen zips (photos, letter templates, attached documents) and
// deletes the day folders beyond the number kept. The copy, the zips and the deletion run on
// the worker thread shared with the backups (admin/served/VltSauvegarde.h), one at a time; the
// folders are made and the results journalled on the loop.
#pragma once

#include "admin/served/VltSauvegarde.h"

namespace qv {

class TTacheArchivageVeltrac : public TTacheBaseServie {
 public:
  using TTacheBaseServie::TTacheBaseServie;
  // A period of a day, the next run today at the archive hour, tomorrow when it is past; the
  // active state kept.
  void Replanifier();

 protected:
  // The archive folder while archives are on; TErrArchivageLectureSeule.
  bool DossierAControler(String& ADossier) override;
  TRef<IResultat> ErreurDossier() override;
};

class TArchivageBase : public TTravailleurBaseServie {
 public:
  using TTravailleurBaseServie::TTravailleurBaseServie;
  // Publishes ECA_EchecArchivage with the message.
  void SignalerEchec(const String& AMessage) override;
  // When archives are on: the archive when it is due, then the next date written back.
  void Sauvegarder(TRef<IErreur>& AErreur) override;
  // One archive now, whatever the date: false when a folder could not be made (journalled,
  // flagged, published) or another backup or archive runs; the copy's end is told on the loop.
  bool ArchiverLaBaseCourante();
  // The deletion of the day folders beyond the number kept, now (also after each archive).
  void DetruireAnciennesArchivesSiBesoin();

 private:
  void EchecDossier(const String& AMessage);
};

}  // namespace qv
