// The instantiators of the stored tables that only older bases hold (the older places, families,
// staff, teachers' information, establishments, class and group membership, web links and texts
// of this product, and the council participants, guardians, establishments and teachers'
// information of the timetabling product).
//
// Each picks its layout by tests in a fixed order, the earliest boundary first, the first that
// holds winning ("VLT < 11" is this product's bases below the one-number version 11; "any < 11"
// every product's):
//
//   datum                                   file   tests, layout picked                  in-memory table
//   "LIEUVLTAVANTDORVAN"                    .LIE   VLT<11 Lieu..VLTAvant11_0_0, VLT<12   TXiLieu
//                                                  ..VLTAvant12_0_0, VLT<20 ..VltAvantDorvan
//   "RESPONSABLES"                          .REP   any<11                                TXiResponsables
//   "FONCTION" (from 9.0.0.0)               .FCT   VLT<11, VLT<12                        none
//   "INFOSAGENT" (from 9.0.0.0)             .IFA   any<11, any<12                        TXiInfosAgentAvantDorvan
//   "AGENT"                                 .AGE   any<11, any<12                        none
//   "COMMENTAIREORIENTATIONVLTAVANTDORVAN"  .CMT   VLT<11, VLT<20                        TXiCommentaireOrientationVltAvantDorvan
//   "ETABLISSEMENTACCUEIL"                  .ETC   any<11, any<12                        none
//   "ETABLISSEMENTVLTAVANTDORVAN"           .ETA   any<11, any<12                        none
//   "INFOSPROFESSEUR" (this product's)      .IFP   VLT<11, VLT<12                        TXiInfosProfesseurVltAvantDorvan
//   "INTERNETRELATION{CLASSE,GROUPE}INFOSDIVERSES"  .IRC .IRG  any<11                    none
//   "INTERNETRELATIONEVENEMENT{CLASSE,GROUPE,PROFESSEUR}VLTAVANTDORVAN"  .IEC .IEG .IEP  VLT<11
//   "RELATIONCLASSEELEVEVLTAVANTDORVAN"     .RCE   VLT<11, VLT<12, VLT<20                none
//   "RELATIONGROUPEELEVEVLTAVANTDORVAN"     .RGE   VLT<11, VLT<20                        none
//   "TEXTE"                                 .TLG   VLT<11, VLT<12                        TXiTexteVltAvant1200
//   "AUTREPARTICIPANTCONSEIL", "PRESIDENTCONSEILKRTAVANTDORVAN", "RESPONSABLESELEVE"
//                                           single KRT<16, KRT<20                        none
//   "ETABLISSEMENTKRTAVANTDORVAN", "ETABLISSEMENTVSKRTAVANTDORVAN", "INFOSPROFESSEUR" (the
//   timetabling product's)                  single KRT<16                                none
//
// An older in-memory table is created (and added to the school base) only when a layout was
// picked, once per base. When a stored table was made, the converters its conversion needs are
// put in the base's converter dictionary unless one of that name is there already, so that the
// tables share one object: "VilleDepartementAvantDorvan" (TConvertisseurVilleDepartement), the
// older places ("LieuAvantDorvan", filled by the place layouts as they read), and number
// translators for the others.
//
// The places' three layouts, the orientation comments' two (the student a required reference; below
// 11 in a teacher edition, a comment its teacher deleted reads empty) and the long texts' two are
// read for real, and so are the convert-only establishments' four, web audiences' five and
// memberships' five, which keep nothing in memory: an establishment found by national number,
// name and town gains its use, else is created with it (a making that raises is that record's
// error, the reading going on); an audience is added when both its articles are known; a
// membership is made unless the same one is there, a class of the layouts below 12 gone to
// history coming back under its old ident. The guardians, staff functions, staff details, staff
// and teachers' details of the bases below 12 are read for real too: a guardian group's named
// slots become guardians found by names, civility and first address line or made with their
// address and login records (a taken login replaced), handed with their rank to the old
// families' converter; a function becomes a staff function, an inspectors' mark or a company
// function; the details make the member's address; a staff member becomes an inspector or a
// staff member with its login record; a teacher's details make its login records (a refused one
// made again under a "1RAZ" login, at most 100 creations) and its address. A creation these
// leave unguarded that raises is that record's error, the reading going on. Of the timetabling
// product's, the council participants and presidents (below 16 an address made from their
// contact fields, then the staff member through the council converters), the students' guardian
// links (the separate-meetings flag, a link per guardian of its legal rank), the establishment
// and the establishments where teachers also serve are read for real, and so are the teachers'
// administrative details, which complete their teacher (its address and web login included)
// through the teachers' service.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/core/TableVlt_CommentaireOrientationVltAvantDorvan.h"
#include "school/stored/core/TableVlt_InfosProfesseur.h"
#include "school/stored/core/TableVlt_Lieu.h"
#include "school/stored/core/TableVlt_TexteVltAvant1200.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "school/stored/people/TableVlt_InfosAgentAvantDorvan.h"
#include "school/stored/people/TableVlt_Responsables.h"

namespace qv {

// Binds every member's instantiator to its slot of the stored base's list.
void RecenserInstanciateursAnciensDor();

}  // namespace qv
