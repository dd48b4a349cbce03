#pragma once

#include "tools/standin/http_server.h"

#include <QJsonArray>
#include <QString>

namespace standin {

// The local print agent: POST /print with a JSON object {content, code}. Every ticket it
// takes is kept as a file in the state folder and a line in its log; told to fail, it
// answers HTTP 500 with a text and keeps nothing.
class PrintAgent {
 public:
  explicit PrintAgent(QString stateDir);

  HttpReply handle(const HttpRequest& request);

  void setFailing(bool on, const QString& text);
  QJsonArray tickets() const { return tickets_; }
  void reset();

 private:
  QString dir_;
  bool failing_ = false;
  QString failText_;
  QJsonArray tickets_;
  int next_ = 1;  // never reset, so no file is written over
};

}  // namespace standin
