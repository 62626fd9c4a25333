'use strict';
// What the page says in place of the windows when the program has ended, or could not start.

// The program has ended: its windows are gone, and `title` has closed.
function corvulineClosedNotice(title) {
  const notice = document.createElement('div');
  notice.className = 'notice';
  const heading = document.createElement('h1');
  heading.textContent = `${title} has closed.`;
  const again = document.createElement('button');
  again.type = 'button';
  again.textContent = 'Open it again';
  again.addEventListener('click', () => window.location.reload());
  notice.append(heading, again);
  return notice;
}

// The program could not start at all (its module failed to load or stopped).
function corvulineFailedNotice(message) {
  const notice = document.createElement('div');
  notice.className = 'notice';
  notice.setAttribute('role', 'alert');
  const heading = document.createElement('h1');
  heading.textContent = 'Application Error';
  const text = document.createElement('p');
  text.textContent = message;
  notice.append(heading, text);
  return notice;
}
